// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/fresh_drawing.h"
#include "editor/fill.h"

namespace kestrand::testing {
namespace {

// A fresh drawing 100 feet wide.
struct Bench : FreshDrawing {
  Bench() : FreshDrawing(100) {}
};

struct Rect {
  int x1, y1, x2, y2;  // inclusive
  bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// Each pattern's plane-1 byte of every tile row, as the pattern is meant to look.
using TileRows = std::vector<uint8_t>;
// Entry n - 1 belongs to pattern n. Bit 7 is the leftmost pixel of a byte, so 0x22 sets columns 2
// and 6 of eight, and the list repeats down the screen after 1 to 9 rows.
const TileRows kTileRows[] = {
    {0xFF},
    {0x22, 0x88},
    {0x22, 0x00, 0x88, 0x00},
    {0x01, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00},
    {0x04, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0x01, 0x82, 0x44, 0x28, 0x10, 0x28, 0x44, 0x82},
    {0xFF, 0x02, 0x02, 0x02, 0x02},
    {0xFF, 0x22, 0x22},
    {0x11, 0x22, 0x44, 0x88},
    {0x88, 0x44, 0x22, 0x11},
};

// Patterns count from 1, so the argument must lie in 1 to 10; anything else indexes outside the
// table.
const TileRows& RowsOf(int pattern) { return kTileRows[pattern - 1]; }

// The vertical phase for which every pixel of the area follows the tile, if there is one.
// The phase is free; anchoring to the screen means one phase serves every fill.
std::optional<int> TilePhase(const Bench& b, const TileRows& rows, Rect area) {
  // Tries the phases from 0 upward and returns the first that matches, which is 0 for the solid
  // tile.
  const int count = int(rows.size());
  for (int phase = 0; phase < count; ++phase) {
    bool all = true;
    for (int y = area.y1; y <= area.y2 && all; ++y) {
      for (int x = area.x1; x <= area.x2 && all; ++x) {
        // Only the row has a free phase; the column is tied to the screen byte by x % 8. For
        // pattern 2 at phase 0, row 58 takes 0x22, and x = 102 tests bit 1, which is set.
        all = b.drawn(x, y) == bool(rows[size_t((y + phase) % count)] >> (7 - x % 8) & 1);
      }
    }
    if (all) return phase;
  }
  return std::nullopt;
}

// Colour 3 has its bits in planes 0 and 1, so a fill working in plane 1 shares a plane with the
// border. A failed ASSERT here ends this helper, not the test that called it.
void ExpectBorderIsCyan(const Bench& b) {
  for (int x = 0; x < 640; ++x) {
    ASSERT_EQ(b.pc.video.pixel(0, x, 0), 3) << x;
    ASSERT_EQ(b.pc.video.pixel(0, x, 335), 3) << x;
  }
  for (int y = 0; y < 336; ++y) {
    ASSERT_EQ(b.pc.video.pixel(0, 0, y), 3) << y;
    ASSERT_EQ(b.pc.video.pixel(0, 639, y), 3) << y;
  }
}

TEST(Fill, EachTileFillsAClosedBoxExactlyAndIsStoredForUndo) {
  for (int pattern = 1; pattern <= 10; ++pattern) {
    SCOPED_TRACE(pattern);
    Bench b;
    // The inside runs from x = 102 to 169, so the first and last bytes each hold just two pixels
    // of it and the fill has to mask both ends.
    b.box(101, 57, 170, 120);  // left edge off the 8-pixel grid
    b.move_cursor(130, 90);
    // Copied after the cursor has moved, so that any difference found later comes from the fill
    // alone.
    const Planes before = CopyPlanes(b.pc.video, 0);
    FillArea(b.pc, b.drawing, FillTile(pattern));

    const Rect inside{102, 58, 169, 119};
    EXPECT_TRUE(TilePhase(b, RowsOf(pattern), inside).has_value());
    const Planes after = CopyPlanes(b.pc.video, 0);
    for (int plane : {0, 2, 3}) EXPECT_EQ(after[plane], before[plane]) << "plane " << plane;
    for (int y = 0; y < 350; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (inside.contains(x, y)) continue;
        ASSERT_EQ(PlaneBit(after[1], x, y), PlaneBit(before[1], x, y)) << x << "," << y;
      }
    }
    EXPECT_TRUE(b.host.tones.empty());
    // Asserted before the next line, which reads the second snapshot. That string holds plane 1
    // after the fill without the top and bottom border rows: 80 bytes skip row 0, and 26720 bytes
    // are the 334 rows from 1 to 334.
    ASSERT_EQ(b.drawing.undo.UndoIndex, 2);
    EXPECT_EQ(b.drawing.undo.snapshots[1], std::string(after[1].begin() + 80, after[1].begin() + 80 + 26720));
  }
}

TEST(Fill, NeighbouringFillsJoinSeamlessly) {
  // These tiles are 9, 8 and 4 rows high, and each matches at one phase only. The seeds below are
  // 118 rows apart, leaving remainders 1, 6 and 2, so tiles anchored to the seed would get
  // different phases.
  for (int pattern : {4, 6, 9}) {
    SCOPED_TRACE(pattern);
    Bench b;
    b.box(200, 40, 300, 200);
    b.box(300, 40, 421, 200);  // shares the wall at x = 300
    b.move_cursor(250, 60);
    FillArea(b.pc, b.drawing, FillTile(pattern));
    b.move_cursor(377, 178);  // seeds differ in row by a count none of these tiles divides
    FillArea(b.pc, b.drawing, FillTile(pattern));

    const std::optional<int> left = TilePhase(b, RowsOf(pattern), {201, 41, 299, 199});
    const std::optional<int> right = TilePhase(b, RowsOf(pattern), {301, 41, 420, 199});
    ASSERT_TRUE(left.has_value());
    // Asserting the left phase is enough: a right side without a phase compares unequal to it.
    EXPECT_EQ(left, right);
  }
}

TEST(Fill, LeaksThroughDottedAndErasedLines) {
  struct Case {
    const char* name;
    std::function<void(Bench&)> divide;
  };
  // Each divider leaves a way through. The mask 0xAAAA has alternate bits set, so every second
  // pixel stays clear.
  const Case cases[] = {
      {"dotted line", [](Bench& b) { b.line(200, 100, 200, 200, 2, 0xAAAA); }},
      {"erased line", [](Bench& b) {
         // The line is drawn whole and then overdrawn in colour 0 from y = 130 to 170, which opens
         // a gap of 41 pixels.
         b.line(200, 100, 200, 200, 2);
         b.line(200, 130, 200, 170, 0);
       }},
      {"dotted box", [](Bench& b) { b.box(220, 120, 280, 180, 0xAAAA); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bench b;
    b.box(100, 100, 300, 200);
    c.divide(b);
    b.move_cursor(150, 150);
    FillArea(b.pc, b.drawing, FillTile(1));
    for (int y = 101; y < 200; ++y) {
      for (int x = 101; x < 300; ++x) ASSERT_TRUE(b.drawn(x, y)) << x << "," << y;
    }
    // The outer box is solid, so the leak must end there; these are the pixels just outside its
    // left and right walls.
    EXPECT_FALSE(b.drawn(99, 150));
    EXPECT_FALSE(b.drawn(301, 150));
  }
}

TEST(Fill, OpenAreaStopsAtTheBorderWhichIsCyanAgainAndTheStatusRowIsUntouched) {
  Bench b;
  b.line(300, 1, 300, 334, 2);  // meets the border at both ends: nothing may pass along it
  const Planes before = CopyPlanes(b.pc.video, 0);
  b.move_cursor(100, 100);
  FillArea(b.pc, b.drawing, FillTile(1));

  for (int y = 1; y < 335; ++y) {
    // The wall at x = 300 is itself drawn, hence the inclusive limit; from 301 on, nothing may be
    // filled.
    for (int x = 1; x < 639; ++x) ASSERT_EQ(b.drawn(x, y), x <= 300) << x << "," << y;
  }
  ExpectBorderIsCyan(b);
  const Planes after = CopyPlanes(b.pc.video, 0);
  for (int plane = 0; plane < 4; ++plane) {
    // Byte 336 * 80 is the start of the first row below the border, whose last row is 335.
    EXPECT_TRUE(std::equal(after[plane].begin() + 336 * 80, after[plane].end(), before[plane].begin() + 336 * 80))
        << "status row, plane " << plane;
  }
  EXPECT_TRUE(b.host.tones.empty());
}

// Walls one pixel apart, so the one free path visits every pixel left in the area.
void SerpentineRows(Bench& b) {
  // The walls alternate their gap: the one at y = 2 leaves x = 638 open and the one at y = 4
  // leaves x = 1, so the path runs the full width between each pair.
  for (int y = 2; y < 335; y += 2) {
    if (y % 4 == 2) b.line(1, y, 637, y, 2);
    else b.line(2, y, 638, y, 2);
  }
}

void CombColumns(Bench& b) {
  // The same winding turned on its side: the wall at x = 2 is open at y = 334 and the one at x = 4
  // at y = 1.
  for (int x = 2; x < 639; x += 2) {
    if (x % 4 == 2) b.line(x, 1, x, 333, 2);
    else b.line(x, 2, x, 334, 2);
  }
}

void Spiral(Bench& b) {
  int x1 = 2, y1 = 2, x2 = 637, y2 = 333;
  // Each ring stops its left wall two rows below its top, then steps right to the corner where the
  // next ring begins. In the first ring this leaves (2, 3) open, the way into the next corridor.
  while (x2 - x1 > 4 && y2 - y1 > 4) {
    b.line(x1, y1, x2, y1, 2);
    b.line(x2, y1, x2, y2, 2);
    b.line(x2, y2, x1, y2, 2);
    b.line(x1, y2, x1, y1 + 2, 2);
    b.line(x1, y1 + 2, x1 + 2, y1 + 2, 2);
    x1 += 2, y1 += 2, x2 -= 2, y2 -= 2;
  }
}

TEST(Fill, LargeWindingRegionsFillCompletely) {
  struct Case {
    const char* name;
    void (*build)(Bench&);
  };
  for (const Case& c : {Case{"serpentine rows", SerpentineRows}, Case{"comb", CombColumns}, Case{"spiral", Spiral}}) {
    SCOPED_TRACE(c.name);
    Bench b;
    c.build(b);
    // Pixel (1, 1) lies outside the first wall of all three shapes, so the fill starts at the
    // outer end of the path.
    b.move_cursor(1, 1);
    FillArea(b.pc, b.drawing, FillTile(1));
    for (int y = 1; y < 335; ++y) {
      for (int x = 1; x < 639; ++x) ASSERT_TRUE(b.drawn(x, y)) << x << "," << y;
    }
    EXPECT_TRUE(b.host.tones.empty());
    ExpectBorderIsCyan(b);
  }
}

TEST(Fill, SeedOffTheAreaOrOnALineFillsNothingAndSoundsNoTone) {
  struct Case {
    const char* name;
    int x, y;
  };
  for (const Case& c : {Case{"left of the area", -20, 100}, Case{"in the status row", 300, 342},
                        Case{"on a drawn line", 200, 150}}) {
    SCOPED_TRACE(c.name);
    Bench b;
    b.line(200, 100, 200, 200, 2);
    const Planes before = CopyPlanes(b.pc.video, 0);
    b.move_cursor(c.x, c.y);
    // Moving the cursor may change the sprite planes, so the fill is judged against this second
    // copy, while plane 1 must still equal the copy made before the move.
    const Planes with_cursor = CopyPlanes(b.pc.video, 0);

    FillArea(b.pc, b.drawing, FillTile(1));

    EXPECT_EQ(CopyPlanes(b.pc.video, 0), with_cursor);
    EXPECT_EQ(with_cursor[1], before[1]);
    EXPECT_TRUE(b.host.tones.empty());
    EXPECT_EQ(b.drawing.undo.UndoIndex, 2);  // the snapshot is stored all the same
  }
}

}  // namespace
}  // namespace kestrand::testing
