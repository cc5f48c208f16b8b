// SPDX-License-Identifier: GPL-3.0-or-later
// Moves, G and the help page in metre and centimetre drawings, through the editor loop.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawing/drawing_area.h"
#include "support/fresh_drawing.h"
#include "support/script_run.h"

namespace kestrand {
namespace {

using testing::RunEditor;
using testing::TextRow;

// Builds the script one word at a time: "Right 6" becomes "key Right" and "key 6", each on its own
// line. An empty string gives an empty script. Words must be parted by exactly one space, since
// two in a row would give a "key" line with no name.
std::string Keys(const std::string& keys) {
  std::string script;
  size_t at = 0;
  while (at < keys.size()) {
    // After the last word find returns npos. Capping it at the string's size makes the word run to
    // the end, and the step to end + 1 then finishes the loop.
    const size_t end = std::min(keys.find(' ', at), keys.size());
    script += "key " + keys.substr(at, end - at) + "\n";
    at = end + 1;
  }
  return script;
}

// The read-out is the straight distance from the start point, not the path walked. Right Right 6 6
// 6 Down 2 2 goes 2.3 m across and 1.2 m down, and the root of 5.29 + 1.44 is 2.59. Going out and
// back gives 0. Centimetre drawings show one decimal, so a diagonal step of 1.414 reads 1.4.
TEST(MetricMoves, TheReadOutAfterKnownMoves) {
  struct Case {
    Unit unit;
    int16_t width;
    std::string keys;
    std::string read_out;  // from column 56, the ten characters after the label
  };
  const Case cases[] = {
      {Unit::Metres, 5, "Right", "Line Length = 1m       "},
      {Unit::Metres, 5, "6", "Line Length = .1m      "},
      {Unit::Metres, 5, "6 6 6 6 6", "Line Length = .5m      "},
      {Unit::Metres, 5, "Right Right Up", "Line Length = 2.24m    "},
      {Unit::Metres, 5, "Right Right 6 6 6 Down 2 2", "Line Length = 2.59m    "},
      {Unit::Metres, 5, "PgUp", "Line Length = 1.41m    "},
      {Unit::Metres, 5, "9", "Line Length = .14m     "},
      {Unit::Metres, 5, "Right Right Left Left", "Line Length = 0m       "},
      {Unit::Centimetres, 80, "Right", "Line Length = 1cm      "},
      {Unit::Centimetres, 80, "6", "Line Length = .1cm     "},
      {Unit::Centimetres, 80, "Right Right Right 6 6", "Line Length = 3.2cm    "},
      {Unit::Centimetres, 80, "Home", "Line Length = 1.4cm    "},
      {Unit::Centimetres, 80, "7", "Line Length = .1cm     "},
      {Unit::Centimetres, 80, "Down Down Down Right Right Right Right", "Line Length = 5cm      "},
  };
  for (const Case& c : cases) {
    const testing::EditorRun run = RunEditor(Keys(c.keys), c.width, c.unit);
    ASSERT_EQ(run.run.exit_code, 0) << run.run.message;
    // Index 55 is column 56 counted from 1. The blanks that end each expected string are compared
    // too, so leftovers of a longer earlier read-out would fail here.
    EXPECT_EQ(TextRow(run.video(), 25).substr(55, c.read_out.size()), c.read_out) << c.keys;
  }
}

TEST(MetricMoves, TheDrawingCountsInCentimetresOrMillimetresAndCentres) {
  struct Case {
    Unit unit;
    int16_t width;
    int16_t unit_step;
    float fine_step;
    float centre_x, centre_y;
  };
  // 5 m is 500 cm across and 381.68 cm down; 80 cm is 800 mm across and 610.69 mm down.
  const Case cases[] = {{Unit::Metres, 5, 100, 10, 250, 190}, {Unit::Centimetres, 80, 10, 1, 400, 305}};
  for (const Case& c : cases) {
    // Two moves come before c, so the position checked below is the one c sets.
    const testing::EditorRun run = RunEditor(Keys("Right Right c"), c.width, c.unit);
    EXPECT_EQ(run.scale.UnitStep, c.unit_step);
    EXPECT_EQ(run.scale.FineStep, c.fine_step);
    // The height stays in the drawing's own unit, metres or centimetres, while the cursor below
    // counts in logical units.
    EXPECT_FLOAT_EQ(run.scale.ScreenHeight, float(c.width) / kScreenRatio);
    EXPECT_EQ(run.pen.CursorX, c.centre_x);
    EXPECT_EQ(run.pen.CursorY, c.centre_y);
  }
}

TEST(MetricMoves, GGoesToWholeCentimetresOrMillimetres) {
  // A drag leaves the cursor where the pointer is, between whole logical units.
  const std::string drag = "mouse 321 201\npress left\nwait 100\nrelease left\nwait 100\n";
  struct Case {
    Unit unit;
    int16_t width;
  };
  for (const Case c : {Case{Unit::Metres, 5}, Case{Unit::Centimetres, 80}}) {
    const testing::EditorRun dragged = RunEditor(drag, c.width, c.unit);
    // If the drag ended on a whole unit, rounding would change nothing and the checks below would
    // prove nothing about G.
    ASSERT_NE(dragged.pen.CursorX, std::floor(dragged.pen.CursorX));
    // The same drag is replayed on a fresh drawing, so both runs reach G's position from the same
    // point and differ only by that key. G rounds down, not to the nearest unit.
    const testing::EditorRun grid = RunEditor(drag + "key g\n", c.width, c.unit);
    EXPECT_EQ(grid.pen.CursorX, std::floor(dragged.pen.CursorX));
    EXPECT_EQ(grid.pen.CursorY, std::floor(dragged.pen.CursorY));
  }
}

TEST(MetricMoves, HelpSaysWhatTheMovesAreWorthInTheDrawingsUnit) {
  struct Case {
    Unit unit;
    int16_t width;
    // In a feet drawing the 38 blanks stand where the metric drawings list their two steps, so
    // this row must not mention them there.
    std::string row_15;  // from column 6
  };
  const Case cases[] = {
      {Unit::Metres, 5, "Arrows = 1 m    Keypad 1...9 = 10 cm  M = Move Start Point"},
      {Unit::Centimetres, 80, "Arrows = 1 cm   Keypad 1...9 = 1 mm   M = Move Start Point"},
      {Unit::Feet, 16, std::string(38, ' ') + "M = Move Start Point"},
  };
  for (const Case& c : cases) {
    // The script ends with the page shown.
    const testing::EditorRun run = RunEditor("key F1\nwait 100\n", c.width, c.unit);
    ASSERT_EQ(run.video().visible_page(), 1);
    const std::string shown = "\u2551    " + c.row_15;  // the frame's side, then column 6 on
    // The frame character takes several bytes in UTF-8, so the size used here counts bytes and not
    // screen columns.
    EXPECT_EQ(TextRow(run.video(), 15).substr(0, shown.size()), shown);
  }
}

}  // namespace
}  // namespace kestrand
