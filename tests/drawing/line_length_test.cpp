#include <gtest/gtest.h>

#include <string>

#include "support/fresh_drawing.h"
#include "support/script_run.h"

namespace kestrand {
namespace {

TEST(LineLengthText, ShowsFeetAndInchesOrInches) {
  struct Case {
    const char* unit;
    float dx, dy;
    const char* text;
  };
  const Case cases[] = {
      {"'", 150.5f, 0, " 12' 6.5\""},
      {"'", 24, 0, " 2' 0\""},
      {"'", 0, 0, " 0' 0\""},
      {"'", 3, -4, " 0' 5\""},
      {"'", -150.123f, 0, " 12' 6.12\""},  // the inch part is cut to five characters
      {"'", 1206.125f, 0, " 100' 6.12\""},
      {"'", 12006.125f, 0, " 1000' 6.12\""},
      {"\"", 3.25f, 0, " 3.25\""},
      {"\"", 0, -3.25f, " 3.25\""},
      {"\"", 1.0625f, 0, " 1.062\""},  // thousandths, a half to the even neighbour
      {"\"", 1.1875f, 0, " 1.188\""},
      {"\"", 0.0004f, 0, " 0\""},
      // The same length on the other kind of scale, one after the other.
      {"\"", 24, 0, " 24\""},
      {"'", 24, 0, " 2' 0\""},
  };
  for (const Case& c : cases) {
    Scale scale;
    Pen pen;
    scale.UnitMark = c.unit;
    pen.StartX = 10, pen.StartY = 20;
    pen.CursorX = 10 + c.dx, pen.CursorY = 20 + c.dy;
    EXPECT_EQ(LineLengthText(pen, scale), c.text) << c.unit << " " << c.dx << " " << c.dy;
  }
}

TEST(ShowLineLength, PadsToTenCharactersAndLeavesTheTailOfALongerReadOut) {
  testing::FreshDrawing bench;
  bench.p.pen.CursorX = bench.p.pen.StartX + 12006.125f;
  ShowLineLength(bench.p);
  EXPECT_EQ(testing::TextRow(bench.pc.video, 25).substr(55), "Line Length = 1000' 6.12\"");
  bench.p.pen.CursorX = bench.p.pen.StartX + 5;
  ShowLineLength(bench.p);
  EXPECT_EQ(testing::TextRow(bench.pc.video, 25).substr(55), "Line Length = 0' 5\"    2\"");
  EXPECT_EQ(bench.pc.console.attribute_at(25, 56), 0x04);
}

}  // namespace
}  // namespace kestrand
