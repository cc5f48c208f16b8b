// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "machine/graphics.h"

namespace kestrand::machine {
namespace {

// Only exact halves go to the even neighbour: 2.5 gives 2, but 2.5001 gives 3. Negative values
// mirror the positive ones.
TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbour) {
  const struct {
    double value;
    int expected;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
               {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {3.0, 3}, {-7.0, -7}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
}

// 1e30 does not fit an int, and converting it directly is undefined in C++. The test asks for a
// large result of the right sign, not for an exact limit.
TEST(RoundHalfEven, ClampsFarOffValues) {
  EXPECT_GT(RoundHalfEven(1e30), 1000000);
  EXPECT_LT(RoundHalfEven(-1e30), -1000000);
}

// A 16 feet wide drawing: the window is 192 x 146.56... inches over the whole screen.
TEST(LogicalWindow, MapsOntoTheWholeScreenWithHalvesToEven) {
  Video video;
  Graphics g(video);
  const float width = 12.0f * 16.0f;
  const float height = 12.0f * (16.0f / 1.309998f);
  g.set_window(0, 0, width, height);
  // The scale is 639 / width and 349 / height, so the far corner lands on the last pixel and not
  // one past it. Points outside the window are not clamped: x = -3 gives -9.98, which rounds to
  // -10.
  const struct {
    float x, y;
    int px, py;
  } cases[] = {
      {0, 0, 0, 0},
      {width, height, 639, 349},
      {96, 0, 320, 0},          // 96 * 639 / 192 = 319.5: halves go to the even 320
      {width / 2, height / 2, 320, 174},  // 174.5 goes to 174
      {0.15f, 0, 0, 0},         // 0.499: down
      {0.151f, 0, 1, 0},
      {-3, -3, -10, -7},
  };
  for (const auto& c : cases) {
    const PixelPoint p = g.to_pixel(c.x, c.y);
    EXPECT_EQ(p.x, c.px) << c.x;
    EXPECT_EQ(p.y, c.py) << c.y;
  }
}

// The logical point is held in floats and may be slightly off. Rounding absorbs that as long as
// the error stays under half a pixel, here about 0.008 logical units across.
TEST(LogicalWindow, ReverseMappingReturnsTheSamePixels) {
  Video video;
  Graphics g(video);
  g.set_window(0, 0, 10.0f, 10.0f / 1.309998f);
  for (int px : {0, 1, 270, 319, 638, 639}) {
    for (int py : {0, 7, 336, 349}) {
      const LogicalPoint logical = g.to_logical(px, py);
      const PixelPoint back = g.to_pixel(logical.x, logical.y);
      EXPECT_EQ(back.x, px);
      EXPECT_EQ(back.y, py);
    }
  }
}

TEST(LogicalWindow, WithoutAWindowCoordinatesArePixels) {
  Video video;
  Graphics g(video);
  // A window is set first so that the reset has something to undo: under it, (12, 34) would map to
  // (77, 119).
  g.set_window(0, 0, 100, 100);
  g.reset_window();
  EXPECT_FALSE(g.window_active());
  EXPECT_EQ(g.to_pixel(12, 34).x, 12);
  EXPECT_EQ(g.to_pixel(12, 34).y, 34);
}

}  // namespace
}  // namespace kestrand::machine
