// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "ui/frame.h"
#include "support/text_screen.h"

namespace kestrand::testing {
namespace {

// These are bytes of the PC's code page 437, where double-line box characters lie above 127. The
// corners and sides are strings so that + joins them to others, while the horizontal line is a
// char so that std::string(n, kHorizontal) can repeat it.
const std::string kTopLeft = "\xc9", kTopRight = "\xbb", kBottomLeft = "\xc8",
                  kBottomRight = "\xbc", kVertical = "\xba";
const char kHorizontal = '\xcd';

TEST(DrawFrame, AFullWidthFrameReachesColumn80) {
  ScreensBench b;
  b.pc.console.set_colours(12, 0);
  // The right side stands one column beyond the third argument, so 79 puts it in column 80.
  DrawFrame(b.pc.console, 1, 1, 79, 24);
  const std::string line(78, kHorizontal);
  EXPECT_EQ(b.row_text(1, 1, 80), kTopLeft + line + kTopRight);
  EXPECT_EQ(b.row_text(24, 1, 80), kBottomLeft + line + kBottomRight);
  for (int row = 2; row <= 23; ++row) {
    EXPECT_EQ(b.row_text(row, 1, 80), kVertical + std::string(78, ' ') + kVertical) << row;
    EXPECT_EQ(b.attribute(row, 80), Attribute(12, 0)) << row;
    // Attribute 7 on 0 is what the cells held before the frame was drawn in 12, which shows that
    // the inside was not even repainted with blanks.
    EXPECT_EQ(b.attribute(row, 2), Attribute(7, 0)) << "inside untouched, row " << row;
  }
  EXPECT_EQ(b.row_text(25, 1, 80), std::string(80, ' '));
}

TEST(DrawFrame, LeavesTheTextInsideAndHasNoSidesWhenOnlyTwoRowsHigh) {
  ScreensBench b;
  b.pc.console.locate(3, 16);
  b.pc.console.print("inside");
  DrawFrame(b.pc.console, 14, 2, 64, 4);
  DrawFrame(b.pc.console, 20, 10, 22, 11);
  // Columns 14 to 65 are 52 cells: two sides, seven for " inside" and 43 blanks.
  EXPECT_EQ(b.row_text(3, 14, 52), kVertical + " inside" + std::string(43, ' ') + kVertical);
  EXPECT_EQ(b.row_text(10, 20, 4), kTopLeft + std::string(2, kHorizontal) + kTopRight);
  EXPECT_EQ(b.row_text(11, 20, 4), kBottomLeft + std::string(2, kHorizontal) + kBottomRight);
  EXPECT_EQ(b.row_text(12, 20, 4), "    ");
}

TEST(DrawLowerPanel, ClearsBelowRow5AndJoinsTheOuterFrame) {
  ScreensBench b;
  b.pc.console.set_colours(12, 0);
  DrawFrame(b.pc.console, 1, 1, 79, 24);
  b.pc.console.locate(10, 5);
  b.pc.console.print("old text");
  b.pc.console.set_colours(2, 0);
  DrawLowerPanel(b.pc.console);
  // The two end characters are T-pieces, which turn the sides of the outer frame into the ends of
  // the dividing line.
  EXPECT_EQ(b.row_text(5, 1, 80), "\xcc" + std::string(78, kHorizontal) + "\xb9");
  EXPECT_EQ(b.row_text(4, 1, 80), kVertical + std::string(78, ' ') + kVertical);
  EXPECT_EQ(b.row_text(10, 1, 80), kVertical + std::string(78, ' ') + kVertical);
  EXPECT_EQ(b.row_text(24, 1, 80), kBottomLeft + std::string(78, kHorizontal) + kBottomRight);
  EXPECT_EQ(b.row_text(25, 1, 80), std::string(80, ' '));
  // The line takes the outer frame's colour 12, although colour 2 is current when the panel is
  // drawn.
  EXPECT_EQ(b.attribute(5, 1), Attribute(12, 0));
  EXPECT_EQ(b.attribute(5, 80), Attribute(12, 0));
  EXPECT_EQ(b.attribute(25, 1), Attribute(2, 0)) << "cleared in the colours current before";
}

}  // namespace
}  // namespace kestrand::testing
