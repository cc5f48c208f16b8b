// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/new_drawing_dialog.h"

#include <cmath>
#include <string>
#include <vector>

#include "drawformat/file_layout.h"
#include "drawing/open_drawing.h"
#include "screens/screen_size.h"
#include "ui/frame.h"
#include "ui/key.h"
#include "ui/line_input.h"
#include "ui/menu_select.h"
#include "ui/terminal.h"
#include "machine/colours.h"

namespace kestrand {

namespace colour = machine::colour;
namespace {


// Leads the user from a typed width and a chosen unit to a new drawing, or back to the caller.
// NewDrawingDialog clears the lower panel, puts the explanation on its right side and asks on its
// left: AskWidth, then AskUnit, then ShowScreenSize. The three frames share rows 10 and 14, so
// each question blanks its own frame before the next is drawn. Both answers are already in the
// drawing when the last prompt waits for a key, and only a key other than Esc goes on to
// OpenNewDrawing.
void DrawExplanation(machine::Console& console, bool metric_offered) {
  console.set_colours(colour::kBlack, colour::kCyan);
  console.print_at(7, 35, " Ready to start a new KESTRAND drawing! ");
  console.set_colours(colour::kCyan, colour::kBlack);
  struct Line {
    int row;
    const char* text;
  };
  static constexpr Line kLines[] = {
      {9, "Specify a number between 2 and 999 that"},
      {10, "will represent the width of the screen."},
      {11, "You will then be prompted for the unit"},
      {12, "of measure, either feet or inches."},
      {14, "You should choose a screen width that"},
      {15, "is somewhat wider than the project you"},
      {16, "are planning, to allow room to work"},
      {17, "around the edges."},
      {18, "FOR EXAMPLE:"},
      {20, "when designing a room that is to be 12'"},
      {21, "wide, choose a screen width of 16 feet."},
  };
  // The line that names the units names all four when metric is offered.
  constexpr int kUnitsRow = 12;
  for (const Line& line : kLines) {
    console.print_at(line.row, 35, metric_offered && line.row == kUnitsRow ? "of measure: feet, inches, metres or cm." : line.text);
  }
}

// Asks until Enter confirms a text whose leading number, cut to its whole part, is 2-999.
int16_t AskWidth(machine::Pc& pc) {
  machine::Console& console = pc.console;
  console.set_colours(colour::kCyan, colour::kBlack);
  DrawFrame(console, 7, 7, 30, 10);
  console.set_colours(colour::kGreen, colour::kBlack);
  console.print_at(8, 10, "What is the length");
  // Printed last on purpose: LineInput takes its row from the console's cursor, so the field lands
  // in row 9, behind this text.
  console.print_at(9, 11, "of the drawing?");
  Terminal terminal = TerminalOf(pc);
  LineInputResult input;
  double width = 0;
  do {
    // The text goes back in as the initial text, so an exit on a key other than Enter resumes the
    // edit. Typing the third digit of 120 moves the cursor past column 29 and ends the call; the
    // next one shows 120 again and waits for Enter. Esc asks again too.
    input = LineInput(terminal, input.text, 27, 29);
    // Cut before the range check, so 2.9 counts as 2 and passes while 1.9 counts as 1 and is asked
    // again.
    width = std::trunc(LeadingNumber(input.text));
  } while (input.ExitKey != keys::kEnter || width < drawformat::kMinScreenWidth || width > drawformat::kMaxScreenWidth);
  // Black on black wipes only the border, as DrawFrame leaves the inside alone; the question and
  // the typed width stay readable.
  console.set_colours(colour::kBlack, colour::kBlack);
  DrawFrame(console, 7, 7, 30, 10);
  return int16_t(width);
}

// The units on the question's one row, and its frame: wider, to the left, for four.
struct UnitQuestion {
  int16_t frame_left, frame_right;
  // The three lists run in parallel: the index of a text is also that of its column and its unit,
  // so they need the same length and order.
  std::vector<int16_t> columns;
  std::vector<std::string> texts;
  std::vector<Unit> units;
};

const UnitQuestion& UnitQuestionOf(bool metric_offered) {
  static const UnitQuestion kImperial{7, 30, {11, 19}, {"Feet", "Inches"}, {Unit::Feet, Unit::Inches}};
  // The right edge is drawn in column 33, still clear of the explanation, which starts in column
  // 35; the extra room is therefore taken on the left.
  static const UnitQuestion kMetric{2,
                                    32,
                                    {4, 11, 20, 29},
                                    {"Feet", "Inches", "Metres", "cm"},
                                    {Unit::Feet, Unit::Inches, Unit::Metres, Unit::Centimetres}};
  return metric_offered ? kMetric : kImperial;
}

Unit AskUnit(machine::Pc& pc, bool metric_offered) {
  const UnitQuestion& question = UnitQuestionOf(metric_offered);
  machine::Console& console = pc.console;
  console.set_colours(colour::kCyan, colour::kBlack);
  DrawFrame(console, question.frame_left, 10, question.frame_right, 14);
  console.set_colours(colour::kGreen, colour::kBlack);
  console.print_at(11, 9, "What unit of measure?");
  // MenuSelect is handed columns but no row; the cursor sets it to 13, inside the frame.
  console.locate(13, 1);
  Terminal terminal = TerminalOf(pc);
  // Stays empty when the menu ends without a choice, and the question is then repeated.
  std::optional<size_t> unit;
  while (!unit) unit = MenuSelect(terminal, question.columns, question.texts);
  console.set_colours(colour::kBlack, colour::kBlack);
  DrawFrame(console, question.frame_left, 10, question.frame_right, 14);
  return question.units[*unit];
}

void ShowScreenSize(machine::Console& console, const ScreenSizeText& size) {
  console.set_colours(colour::kCyan, colour::kBlack);
  DrawFrame(console, 7, 14, 30, 21);
  console.set_colours(colour::kMagenta, colour::kBlack);
  console.print_at(15, 10, "Screen size will be");
  // The column was worked out from the lengths of both texts to centre the line: with 4 and 7
  // characters it is 19 - (4 + 7 + 3) / 2 = 12.
  console.print_at(17, size.column, size.width + "x" + size.height + " ");
  console.set_colours(colour::kGreen, colour::kBlack);
  console.print_at(19, 10, "Any key to continue");
  console.print_at(20, 10, "or Esc to start over");
}

}  // namespace

bool NewDrawingDialog(machine::Pc& pc, Drawing& drawing, bool metric_offered) {
  // The name goes before the first question and is not put back on Esc; the same holds for the
  // scale set below.
  drawing.doc.FileName = kNoFile;
  DrawLowerPanel(pc.console);
  DrawExplanation(pc.console, metric_offered);

  const int16_t width = AskWidth(pc);
  const Unit unit = AskUnit(pc, metric_offered);
  drawing.scale.ScreenWidth = width;
  drawing.scale.unit = unit;
  ShowScreenSize(pc.console, ScreenSize(width, unit));

  if (WaitForKey(pc.keyboard) == keys::kEsc) {
    pc.console.clear_rows(6, 25);
    return false;
  }
  OpenNewDrawing(pc, drawing, width, unit);
  return true;
}

}  // namespace kestrand
