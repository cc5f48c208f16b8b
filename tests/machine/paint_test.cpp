// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>

#include "picture.h"
#include "support/shapes.h"
#include "machine/graphics.h"

namespace kestrand::machine {
namespace {

using testing::CountColour;
using testing::DrawingArea;

// Floods regions of a drawing area from a seed point up to a border colour, then compares the
// pixels with the tile or counts them by colour. The area comes framed in colour 2, 640 by 336,
// with 14 black rows of status line below, which the counts must allow for. Tiles are groups of
// four bytes, a byte for each colour plane and a group for each screen row, so this one paints
// colour 2 throughout.
constexpr std::array<uint8_t, 4> kSolid = {0x00, 0xFF, 0x00, 0x00};
// Diagonal lines, four rows: each plane-1 byte sets the pixels of colour 2.
constexpr std::array<uint8_t, 16> kDiagonal = {0, 0x11, 0, 0, 0, 0x22, 0, 0,
                                              0, 0x44, 0, 0, 0, 0x88, 0, 0};
constexpr std::array<uint8_t, 4> kColourOne = {0xFF, 0x00, 0x00, 0x00};

// Works out a tile's colour from screen coordinates alone. Rows repeat down the screen, the row
// count is rounded up, and missing bytes read as zero. Bit 7 is the leftmost pixel and plane p
// gives bit p of the colour: kDiagonal at (3, 0) takes bit 4 of 0x11 in plane 1, hence colour 2.
uint8_t TileColour(std::span<const uint8_t> tile, int x, int y) {
  const size_t row = size_t(y % ((tile.size() + 3) / 4)) * 4;
  uint8_t colour = 0;
  for (size_t p = 0; p < 4; ++p) {
    const uint8_t byte = row + p < tile.size() ? tile[row + p] : 0;
    colour |= uint8_t((byte >> (7 - x % 8) & 1) << p);
  }
  return colour;
}

TEST(Paint, FillsExactlyTheInsideOfAClosedBox) {
  DrawingArea a;
  a.g.box(10, 10, 30, 20, 2);
  ASSERT_TRUE(a.g.paint(15, 15, kDiagonal, 2));
  for (int y = 9; y <= 21; ++y) {
    for (int x = 9; x <= 31; ++x) {
      const bool outline = (x == 10 || x == 30 || y == 10 || y == 20) && x >= 10 && x <= 30 &&
                           y >= 10 && y <= 20;
      const bool inside = x > 10 && x < 30 && y > 10 && y < 20;
      const uint8_t expected = outline ? 2 : inside ? TileColour(kDiagonal, x, y) : 0;
      ASSERT_EQ(a.video.pixel(0, x, y), expected) << x << "," << y;
    }
  }
}

TEST(Paint, SolidTileInTheBorderColourStillFillsTheWholeRegion) {
  DrawingArea a;
  a.g.box(10, 10, 30, 20, 2);
  a.g.box(15, 12, 20, 16, 2);  // an island inside
  // Painted pixels look just like the border here, so the fill can't tell finished ground from a
  // wall by colour alone.
  ASSERT_TRUE(a.g.paint(11, 11, kSolid, 2));
  EXPECT_EQ(a.video.pixel(0, 29, 19), 2);
  EXPECT_EQ(a.video.pixel(0, 17, 14), 0);
  // Black is left in the status row, inside the frame less the 21 by 11 box with its outline, and
  // in the island's 4 by 3 interior.
  EXPECT_EQ(CountColour(a.video, 0), 640 * 14 + 638 * 334 - 21 * 11 + 4 * 3);
}

TEST(Paint, LeaksThroughAnythingButTheBorderColour) {
  const struct {
    const char* name;
    uint16_t pattern;
    uint8_t colour;
  } walls[] = {{"dotted line", 0xAAAA, 2}, {"solid line of another colour", 0xFFFF, 3}};
  for (const auto& wall : walls) {
    DrawingArea a;
    a.g.box(10, 10, 30, 20, wall.colour, wall.pattern);
    ASSERT_TRUE(a.g.paint(15, 15, kColourOne, 2));
    EXPECT_EQ(a.video.pixel(0, 100, 100), 1) << wall.name;
  }
  DrawingArea gap;
  gap.g.box(10, 10, 30, 20, 2);
  // One missing pixel in the right side is enough to let the fill out.
  gap.video.set_pixel(0, 30, 15, 0);
  ASSERT_TRUE(gap.g.paint(15, 15, kColourOne, 2));
  EXPECT_EQ(gap.video.pixel(0, 600, 300), 1);
}

TEST(Paint, StopsAtTheClipAndLeavesTheStatusRowAlone) {
  DrawingArea a;
  // The clip must be opened to reach the rows below 335, then narrowed again before the paint.
  a.g.reset_clip();
  a.g.fill_box(0, 336, 639, 349, 5);
  a.video.set_pixel(0, 100, 335, 0);  // a gap in the frame above the status row
  a.g.set_clip(0, 0, 639, 335);
  ASSERT_TRUE(a.g.paint(320, 100, kColourOne, 2));
  EXPECT_EQ(a.video.pixel(0, 100, 335), 1);
  EXPECT_EQ(CountColour(a.video, 5), 640 * 14);
  // The whole inside of the frame, plus the one pixel of the gap.
  EXPECT_EQ(CountColour(a.video, 1), 638 * 334 + 1);
}

TEST(Paint, TileIsAnchoredToTheScreenSoNeighbouringFillsJoinSeamlessly) {
  DrawingArea a;
  a.g.line(203, 0, 203, 335, 2);
  ASSERT_TRUE(a.g.paint(5, 7, kDiagonal, 2));
  // The two seeds differ in x modulo 8 and in y modulo 4, so a tile laid from its seed would show
  // out of step.
  ASSERT_TRUE(a.g.paint(402, 333, kDiagonal, 2));
  for (int y = 1; y < 335; ++y) {
    for (int x = 1; x < 639; ++x) {
      if (x == 203) continue;
      ASSERT_EQ(a.video.pixel(0, x, y), TileColour(kDiagonal, x, y)) << x << "," << y;
    }
  }
}

TEST(Paint, ShortTileIsCompletedWithZeroBytes) {
  DrawingArea a;
  const std::array<uint8_t, 5> tile = {0x00, 0xFF, 0x00, 0x00, 0x01};  // row 1 is 01 00 00 00
  ASSERT_TRUE(a.g.paint(10, 10, tile, 2));
  EXPECT_EQ(a.video.pixel(0, 10, 10), 2);
  EXPECT_EQ(a.video.pixel(0, 10, 11), 0);
  EXPECT_EQ(a.video.pixel(0, 15, 11), 1);
  EXPECT_EQ(a.video.pixel(0, 14, 11), 0);
}

TEST(Paint, SeedOutsideTheClipFailsAndSeedOnTheBorderFillsNothing) {
  DrawingArea a;
  const uint64_t generation = a.video.generation();
  EXPECT_FALSE(a.g.paint(100, 340, kColourOne, 2));
  EXPECT_FALSE(a.g.paint(-1, 10, kColourOne, 2));
  EXPECT_EQ(a.video.generation(), generation);
  // A seed on the frame counts as success although nothing is painted, unlike the seeds outside
  // the clip above.
  EXPECT_TRUE(a.g.paint(0, 10, kColourOne, 2));
  EXPECT_EQ(CountColour(a.video, 1), 0);
}

TEST(Paint, FillsLongWindingRegionsCompletely) {
  const struct {
    const char* name;
    void (*draw)(Graphics&);
  } shapes[] = {{"serpentine", testing::CarveSerpentine},
                {"spiral", testing::CarveSpiral},
                {"maze", testing::CarveMaze}};
  for (const auto& shape : shapes) {
    DrawingArea a;
    shape.draw(a.g);
    const int open = CountColour(a.video, 0) - 640 * 14;  // the status row stays black
    ASSERT_TRUE(a.g.paint(1, 1, kColourOne, 2));
    // Guards against a carving that leaves hardly any open ground, which would let the next check
    // pass without a real test.
    EXPECT_GT(open, 100000) << shape.name;
    EXPECT_EQ(CountColour(a.video, 1), open) << shape.name;
  }
}

}  // namespace
}  // namespace kestrand::machine
