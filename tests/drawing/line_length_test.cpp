// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "support/fresh_drawing.h"
#include "support/script_run.h"

namespace kestrand {
namespace {

TEST(LineLengthText, ShowsFeetAndInchesInchesMetresOrCentimetres) {
  struct Case {
    Unit unit;
    float dx, dy;
    const char* text;
  };
  const Case cases[] = {
      {Unit::Feet, 150.5f, 0, " 12' 6.5\""},
      {Unit::Feet, 24, 0, " 2' 0\""},
      {Unit::Feet, 0, 0, " 0' 0\""},
      {Unit::Feet, 3, -4, " 0' 5\""},
      {Unit::Feet, -150.123f, 0, " 12' 6.12\""},  // the inch part is cut to five characters
      {Unit::Feet, 1206.125f, 0, " 100' 6.12\""},
      {Unit::Feet, 12006.125f, 0, " 1000' 6.12\""},
      {Unit::Inches, 3.25f, 0, " 3.25\""},
      {Unit::Inches, 0, -3.25f, " 3.25\""},
      {Unit::Inches, 1.0625f, 0, " 1.062\""},  // thousandths, a half to the even neighbour
      {Unit::Inches, 1.1875f, 0, " 1.188\""},
      {Unit::Inches, 0.0004f, 0, " 0\""},
      // The same length on the other kind of scale, one after the other.
      {Unit::Inches, 24, 0, " 24\""},
      {Unit::Feet, 24, 0, " 2' 0\""},
      // Metres to the centimetre (the logical unit), centimetres to the millimetre;
      // trailing zeros and a leading zero dropped, halves to the even neighbour.
      {Unit::Metres, 325, 0, " 3.25m"},
      {Unit::Metres, 230, 0, " 2.3m"},
      {Unit::Metres, 0, -200, " 2m"},
      {Unit::Metres, 50, 0, " .5m"},
      {Unit::Metres, 0, 0, " 0m"},
      {Unit::Metres, 100, 100, " 1.41m"},
      {Unit::Metres, 324.5f, 0, " 3.24m"},
      {Unit::Metres, 325.5f, 0, " 3.26m"},
      {Unit::Metres, 99900, 0, " 999m"},
      {Unit::Centimetres, 325, 0, " 32.5cm"},
      {Unit::Centimetres, 40, 0, " 4cm"},
      {Unit::Centimetres, 3, 4, " .5cm"},
      {Unit::Centimetres, 30, 30, " 4.2cm"},
      {Unit::Metres, 325, 0, " 3.25m"},
  };
  for (const Case& c : cases) {
    Scale scale;
    Pen pen;
    scale.unit = c.unit;
    pen.StartX = 10, pen.StartY = 20;
    pen.CursorX = 10 + c.dx, pen.CursorY = 20 + c.dy;
    EXPECT_EQ(LineLengthText(pen, scale), c.text) << UnitMark(c.unit) << " " << c.dx << " " << c.dy;
  }
}

TEST(ShowLineLength, PadsToTenCharactersAndLeavesTheTailOfALongerReadOut) {
  testing::FreshDrawing bench;
  bench.drawing.pen.CursorX = bench.drawing.pen.StartX + 12006.125f;
  ShowLineLength(bench.pc, bench.drawing);
  EXPECT_EQ(testing::TextRow(bench.pc.video, 25).substr(55), "Line Length = 1000' 6.12\"");
  bench.drawing.pen.CursorX = bench.drawing.pen.StartX + 5;
  ShowLineLength(bench.pc, bench.drawing);
  // The new text has six characters and is padded to ten, which covers only ten of the earlier
  // twelve, so the last two, the 2 and the inch mark, stay.
  EXPECT_EQ(testing::TextRow(bench.pc.video, 25).substr(55), "Line Length = 0' 5\"    2\"");
  EXPECT_EQ(bench.pc.console.attribute_at(25, 56), 0x04);
}

}  // namespace
}  // namespace kestrand
