#include "editor/text_insert.h"

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/drawing_area.h"
#include "drawing/status_line.h"
#include "ui/line_input.h"
#include "platform/colours.h"

namespace kestrand {

namespace colour = platform::colour;
namespace {

constexpr int kPromptColumn = 29;
constexpr int kFieldColumn = 35;
constexpr int kMaxFieldLength = 45;  // columns 35 to 79

// Characters that fit between the cursor and the right edge; the block, which starts two
// pixels left of its first glyph, then ends at pixel 638 at most.
int FieldLength(Program& p) {
  const int px = p.pc.graphics.to_pixel(p.pen.CursorX, p.pen.CursorY).x;
  return std::min((636 - px) / 8, kMaxFieldLength);
}

// Empty when the user gives up (Esc) or confirms an empty field.
std::string TypeText(Program& p, int field_length) {
  Terminal terminal = p.terminal();
  LineInputResult input;
  do {
    input = LineInput(terminal, input.text, kFieldColumn, kFieldColumn - 1 + field_length);
  } while (input.ExitKey != keys::kEnter && input.ExitKey != keys::kEsc);
  return input.ExitKey == keys::kEsc ? std::string() : input.text;
}

// The typed row as shown, from two pixel columns before the first glyph to one after the
// last, green on black. After a full field that last column is the first of column 80,
// which the prompt does not clear and a long read-out writes in red: it is blanked first.
bool CaptureText(Program& p, size_t length, std::vector<uint8_t>& block) {
  platform::Graphics& graphics = p.pc.graphics;
  const int right = 272 + 8 * static_cast<int>(length);
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  graphics.to_logical(right, 336, x1, y1);
  graphics.to_logical(right, kScreenBottom, x2, y2);
  graphics.line(x1, y1, x2, y2, colour::kBlack);
  graphics.to_logical(270, 336, x1, y1);
  graphics.to_logical(right, kScreenBottom, x2, y2);
  return graphics.get_block(x1, y1, x2, y2, block);
}

}  // namespace

void InsertText(Program& p) {
  platform::Console& console = p.pc.console;
  console.locate(kStatusRow, kPromptColumn);
  console.print(std::string(51, ' '));
  // The line input marks its cursor on pixel row 349, below the drawing area.
  p.pc.graphics.reset_clip();
  console.set_colours(colour::kLightRed, colour::kBlack);
  console.locate(kStatusRow, kPromptColumn);
  console.print("Text: ");
  console.set_colours(colour::kGreen, colour::kBlack);

  // With no column to type in, the command ends as if it had been cancelled.
  const int field_length = FieldLength(p);
  const std::string text = field_length > 0 ? TypeText(p, field_length) : std::string();

  std::vector<uint8_t> block;
  const bool captured = !text.empty() && CaptureText(p, text.size(), block);
  RestoreDrawingWindow(p);
  // A block reaching below the drawing area is refused by the put and simply not placed.
  if (captured) p.pc.graphics.put_block(p.pen.CursorX, p.pen.CursorY, block, platform::PutMode::Replace);
  ShowStatusLine(p);
}

}  // namespace kestrand
