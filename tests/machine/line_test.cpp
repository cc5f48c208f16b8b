// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "picture.h"
#include "machine/graphics.h"

namespace kestrand::machine {
namespace {

using testing::Picture;
using testing::Screen;
using Rows = std::vector<std::string>;

// 0xC000 lights the first two pixels of a line. Both directions must light x = 2 and 3; a line
// started from x = 9 would light 9 and 8 instead.
TEST(Line, PatternRunsFromTheEndWithTheSmallerX) {
  for (bool reversed : {false, true}) {
    Screen s;
    if (reversed) s.g.line(9, 0, 2, 0, 2, 0xC000);
    else s.g.line(2, 0, 9, 0, 2, 0xC000);
    EXPECT_EQ(Picture(s.video, 0, 0, 12, 1), Rows({"..22........"})) << reversed;
  }
}

// With no smaller x to choose, the order of the arguments decides: the first line lights y = 5 and
// 4, the second y = 0 and 1.
TEST(Line, WithEqualXRunsFromTheSecondPointToTheFirst) {
  Screen s;
  s.g.line(1, 0, 1, 5, 2, 0xC000);  // from (1, 5) upward
  s.g.line(3, 5, 3, 0, 2, 0xC000);  // from (3, 0) downward
  EXPECT_EQ(Picture(s.video, 0, 0, 5, 6), Rows({"...2.", "...2.", ".....", ".....", ".2...", ".2..."}));
}

// 0x8000 lights pixel 0 and then pixel 16. The line starting at x = 4 lights its own first pixel,
// which would stay dark if the pattern ran on from the line before it.
TEST(Line, PatternRepeatsEverySixteenPixelsAndRestartsForEveryLine) {
  Screen s;
  s.g.line(0, 0, 19, 0, 2, 0x8000);
  s.g.line(0, 1, 3, 1, 2, 0x8000);
  s.g.line(4, 1, 7, 1, 2, 0x8000);
  EXPECT_EQ(Picture(s.video, 0, 0, 20, 2), Rows({"2...............2...", "2...2..............."}));
}

// The first line takes seven steps in x with y at half the step, and ties go onward: step 1 is at
// y = 0.5 and lands on row 1. The second steps in y, with x moving a third of a pixel each time.
TEST(Line, SlopingLineStepsAlongTheLongerAxisAndIncludesBothEnds) {
  Screen s;
  s.g.line(0, 0, 6, 3, 2);
  s.g.line(8, 0, 10, 6, 2);
  const Rows picture = Picture(s.video, 0, 0, 11, 7);
  EXPECT_EQ(picture, Rows({"2.......2..", ".22.....2..", "...22....2.", ".....22..2.",
                           ".........2.", "..........2", "..........2"}));
}

// 0xAAAA lights the even pixels. The clipped pixels 0 to 4 still use up pattern bits, so the first
// lit one is x = 6; counting from the clip edge would light x = 5.
TEST(Line, ClippedPixelByPixelWithThePatternCountedFromTheFirstPixel) {
  Screen s;
  s.g.set_clip(5, 0, 12, 349);
  s.g.line(0, 0, 20, 0, 2, 0xAAAA);
  EXPECT_EQ(Picture(s.video, 0, 0, 16, 1), Rows({"......2.2.2.2..."}));
}

TEST(Line, FarOffEndsDrawOnlyWhatCrossesTheClip) {
  Screen s;
  s.g.set_clip(0, 0, 639, 335);
  // The ends lie 4e9 pixels apart, more than a 32-bit signed integer can hold.
  s.g.line(-2e9f, 10, 2e9f, 10, 2);
  s.g.line(100, -1e9f, 100, 1e9f, 4);
  // The line covers all 640 columns, but the vertical one drawn after it takes over the pixel at
  // (100, 10).
  EXPECT_EQ(testing::CountColour(s.video, 2), 639);
  EXPECT_EQ(testing::CountColour(s.video, 4), 336);
  EXPECT_EQ(s.video.pixel(0, 100, 349), 0);
}

// The sides run upward from y = 6, lighting y = 6, 4 and 2. The bottom right corner of the first
// box is therefore lit by its side, although pixel 7 of the bottom line is dark.
TEST(Box, TopRightCornerIsDrawnOnlyWhenAOneBitFallsThere) {
  Screen s;
  s.g.box(2, 1, 9, 6, 2, 0xAAAA);    // the corner is pixel 7 of the top and 5 of the right side
  s.g.box(20, 6, 12, 1, 2, 0xAAAA);  // one pixel wider: pixel 8 of the top side
  EXPECT_EQ(Picture(s.video, 2, 0, 19, 8), Rows({
                                               "...................",
                                               "2.2.2.2...2.2.2.2.2",
                                               "2......2..2.......2",
                                               "...................",
                                               "2......2..2.......2",
                                               "...................",
                                               "2.2.2.22..2.2.2.2.2",
                                               "...................",
                                           }));
}

TEST(Box, OfOnePointIsOnePixel) {
  Screen s;
  s.g.box(4, 4, 4, 4, 2, 0xAAAA);
  EXPECT_EQ(testing::CountColour(s.video, 2), 1);
  EXPECT_EQ(s.video.pixel(0, 4, 4), 2);
}

TEST(FillBox, SetsEveryPlaneInsideTheClip) {
  Screen s;
  s.g.fill_box(0, 0, 639, 349, 15);
  s.g.set_clip(2, 1, 5, 2);
  // Colour 0 must clear all four planes that 15 had set. The corners come with x reversed, and the
  // box 3 to 7 meets the clip 2 to 5 in columns 3 to 5, rows 1 and 2.
  s.g.fill_box(7, 0, 3, 5, 0);
  EXPECT_EQ(Picture(s.video, 0, 0, 8, 4), Rows({"FFFFFFFF", "FFF...FF", "FFF...FF", "FFFFFFFF"}));
}

}  // namespace
}  // namespace kestrand::machine
