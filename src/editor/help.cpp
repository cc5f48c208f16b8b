// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/help.h"

#include <array>
#include <string>
#include <string_view>

#include "ui/frame.h"
#include "ui/key.h"
#include "machine/colours.h"

namespace kestrand {

namespace colour = machine::colour;
namespace {

// The text is a view, so it must refer to something that outlives the table; the string literals
// below do.
struct HelpLine {
  int row;
  int column;
  std::string_view text;
};

// A line with two entries holds both in one string, the second 38 characters after the first:
// column 6 + 38 = 44. Row 15 has only a right-hand entry, so it starts at column 44 directly.
constexpr std::array<HelpLine, 11> kKeyLines = {{
    {3, 6, "F1 = Help screen                      B = Draw Box"},
    {5, 6, "F2 = Save under current name          Alt-B = Draw Dotted Box"},
    {7, 6, "F3 = Save under different name        Alt-1...0 = Paint (10 patterns)"},
    {9, 6, "F4 = Load Drawing                     T = Insert Text"},
    {11, 6, "F5 = Revert to Saved"},
    {13, 6, "F10 = Print Screen                    Backspace = Undo"},
    {15, 44, "M = Move Start Point"},
    {17, 6, "L = Draw Solid Line                   C = Return to Center of Screen"},
    {19, 6, "Alt-L = Draw Dotted Line              * = Re-use Previous Start Point"},
    {21, 6, "E = Erase Line                        G = Return to Grid"},
    {23, 6, "Alt-E = Erase Block                   Q = Quit to opening screen"},
}};

// A metric drawing's page also says what the moves are worth, on the free left half of
// row 15; the right half keeps its place 38 columns on.
constexpr int kMovesRow = 15, kLeftColumn = 6;
constexpr size_t kHalfWidth = 38;

// The figures repeat what StepsOf gives for the unit, so the two must change together. Feet and
// inches give an empty view, which DrawHelpPage takes as no line to print.
std::string_view MovesLine(Unit unit) {
  switch (unit) {
    case Unit::Metres: return "Arrows = 1 m    Keypad 1...9 = 10 cm";
    case Unit::Centimetres: return "Arrows = 1 cm   Keypad 1...9 = 1 mm";
    case Unit::Feet:
    case Unit::Inches: break;
  }
  return {};
}

void ShowPage(machine::Video& video, int page) {
  video.set_active_page(page);
  video.set_visible_page(page);
}

}  // namespace

void ShowHelp(machine::Pc& pc, std::optional<Unit>& help_page_drawn, Unit unit) {
  ShowPage(pc.video, 1);
  // An empty optional differs from every unit, so the first F1 composes the page. A later F1 with
  // the same unit shows page 1 as it stands.
  if (help_page_drawn != unit) {
    DrawHelpPage(pc.console, unit);
    help_page_drawn = unit;
  }
  // The key is read and dropped, so it does not also run as an editor command.
  WaitForKey(pc.keyboard);
  ShowPage(pc.video, 0);
  // DrawHelpPage ends in light red, so the colours are put back for what the editor prints next.
  pc.console.set_colours(colour::kRed, colour::kBlack);
}

// Selects no page itself; ShowHelp makes page 1 active before the call.
void DrawHelpPage(machine::Console& console, Unit unit) {
  console.set_colours(colour::kYellow, colour::kBlack);
  // Without this, a page composed earlier for a metric drawing would leave its moves line on row
  // 15 of a foot drawing's page.
  console.clear_screen();
  // The frame goes first, since the title on row 1 and the prompt on row 25 are printed over it.
  DrawFrame(console, 1, 1, 79, 25);
  console.set_colours(colour::kLightCyan, colour::kBlack);
  console.locate(1, 25);
  console.print("<<< KESTRAND - Help Screen >>>");
  console.set_colours(colour::kWhite, colour::kBlack);
  for (const HelpLine& line : kKeyLines) {
    console.locate(line.row, line.column);
    console.print(line.text);
  }
  if (const std::string_view moves = MovesLine(unit); !moves.empty()) {
    console.locate(kMovesRow, kLeftColumn);
    // Padded up to column 43, just before the right half. The moves text must not be longer than
    // kHalfWidth, because the subtraction is unsigned and would wrap; the metre line has 36
    // characters and gets 2 blanks.
    console.print(std::string(moves) + std::string(kHalfWidth - moves.size(), ' '));
  }
  console.set_colours(colour::kLightRed, colour::kBlack);
  console.locate(25, 21);
  console.print(" Press any key to return to program... ");
}

}  // namespace kestrand
