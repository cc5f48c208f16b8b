// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/text_insert.h"

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/drawing_area.h"
#include "drawing/drawing_status.h"
#include "ui/line_input.h"
#include "ui/terminal.h"
#include "machine/colours.h"

namespace kestrand {

namespace colour = machine::colour;
namespace {

constexpr int kPromptColumn = 29;
constexpr int kFieldColumn = 35;
constexpr int kMaxFieldLength = 45;  // columns 35 to 79

// Characters that fit between the cursor and the right edge; the block, which starts two
// pixels left of its first glyph, then ends at pixel 638 at most.
int FieldLength(const machine::Graphics& graphics, const Pen& pen) {
  const int px = graphics.to_pixel(pen.CursorX, pen.CursorY).x;
  return std::min((636 - px) / 8, kMaxFieldLength);
}

// Empty when the user gives up (Esc) or confirms an empty field.
std::string TypeText(machine::Pc& pc, int field_length) {
  Terminal terminal = TerminalOf(pc);
  LineInputResult input;
  do {
    input = LineInput(terminal, input.text, kFieldColumn, kFieldColumn - 1 + field_length);
  } while (input.ExitKey != keys::kEnter && input.ExitKey != keys::kEsc);
  return input.ExitKey == keys::kEsc ? std::string() : input.text;
}

// The typed row as shown, from two pixel columns before the first glyph to one after the
// last, green on black. After a full field that last column is the first of column 80,
// which the prompt does not clear and a long read-out writes in red: it is blanked first.
bool CaptureText(machine::Graphics& graphics, size_t length, std::vector<uint8_t>& block) {
  const int right = 272 + 8 * static_cast<int>(length);
  const machine::LogicalPoint top = graphics.to_logical(right, 336);
  const machine::LogicalPoint bottom = graphics.to_logical(right, kScreenBottom);
  graphics.line(top.x, top.y, bottom.x, bottom.y, colour::kBlack);
  const machine::LogicalPoint first = graphics.to_logical(270, 336);
  return graphics.get_block(first.x, first.y, bottom.x, bottom.y, block);
}

}  // namespace

void InsertText(machine::Pc& pc, Drawing& drawing) {
  machine::Console& console = pc.console;
  StatusLine(pc).clear(kPromptColumn, kLastColumn - 1);
  // The line input marks its cursor on pixel row 349, below the drawing area.
  pc.graphics.reset_clip();
  console.set_colours(colour::kLightRed, colour::kBlack);
  console.locate(kStatusLineRow, kPromptColumn);
  console.print("Text: ");
  console.set_colours(colour::kGreen, colour::kBlack);

  // With no column to type in, the command ends as if it had been cancelled.
  const int field_length = FieldLength(pc.graphics, drawing.pen);
  const std::string text = field_length > 0 ? TypeText(pc, field_length) : std::string();

  std::vector<uint8_t> block;
  const bool captured = !text.empty() && CaptureText(pc.graphics, text.size(), block);
  RestoreDrawingWindow(pc.graphics, drawing.scale);
  // A block reaching below the drawing area is refused by the put and simply not placed.
  if (captured) pc.graphics.put_block(drawing.pen.CursorX, drawing.pen.CursorY, block, machine::PutMode::Replace);
  ShowStatusLine(pc, drawing);
}

}  // namespace kestrand
