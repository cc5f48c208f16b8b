// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawfile/file_prompt.h"

#include "drawfile/name_check.h"
#include "drawing/drawing_area.h"
#include "ui/status_line.h"
#include "machine/colours.h"
#include "ui/key.h"
#include "ui/line_input.h"
#include "ui/terminal.h"

namespace kestrand::drawfile {

namespace colour = machine::colour;
namespace {

constexpr int kFieldColumn = 15, kFieldEnd = 78;
// The label's blanks run on to here, over what the row showed before.
constexpr int kLabelBlanksEnd = 28;

}  // namespace

std::optional<std::string> AskFileName(machine::Pc& pc, const Scale& scale, const char* label) {
  machine::Console& console = pc.console;
  console.set_colours(colour::kLightRed, colour::kBlack);
  StatusLine(pc).show(1, label, kLabelBlanksEnd);
  console.set_colours(colour::kGreen, colour::kBlack);
  console.locate(kStatusLineRow, kFieldColumn);
  // The field marks its cursor on pixel row 349, below the drawing area.
  pc.graphics.reset_clip();
  Terminal terminal = TerminalOf(pc);
  LineInputResult input;
  do {
    input = LineInput(terminal, input.text, kFieldColumn, kFieldEnd);
  } while (input.ExitKey != keys::kEsc && !(input.ExitKey == keys::kEnter && !input.text.empty()));
  RestoreDrawingWindow(pc.graphics, scale);
  if (input.ExitKey == keys::kEsc) return std::nullopt;
  return NormalisedName(input.text);
}

}  // namespace kestrand::drawfile
