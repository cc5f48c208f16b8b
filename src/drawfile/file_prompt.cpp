#include "drawfile/file_prompt.h"

#include "drawfile/name_check.h"
#include "drawing/drawing_area.h"
#include "drawing/status_line.h"
#include "platform/colours.h"
#include "ui/key.h"
#include "ui/line_input.h"

namespace kestrand::drawfile {

namespace colour = platform::colour;
namespace {

constexpr int kFieldColumn = 15, kFieldEnd = 78;

}  // namespace

std::optional<std::string> AskFileName(Program& p, const char* label) {
  platform::Console& console = p.pc.console;
  console.set_colours(colour::kLightRed, colour::kBlack);
  console.print_at(kStatusRow, 1, std::string(label) + std::string(15, ' '));
  console.set_colours(colour::kGreen, colour::kBlack);
  console.locate(kStatusRow, kFieldColumn);
  // The field marks its cursor on pixel row 349, below the drawing area.
  p.pc.graphics.reset_clip();
  Terminal terminal = p.terminal();
  LineInputResult input;
  do {
    input = LineInput(terminal, input.text, kFieldColumn, kFieldEnd);
  } while (input.ExitKey != keys::kEsc && !(input.ExitKey == keys::kEnter && !input.text.empty()));
  RestoreDrawingWindow(p);
  if (input.ExitKey == keys::kEsc) return std::nullopt;
  return NormalisedName(input.text);
}

void RowNotice(Program& p, double tone_hz, double tone_ticks, int column, int foreground, const std::string& text) {
  p.pc.speaker.tone(tone_hz, tone_ticks);
  platform::Console& console = p.pc.console;
  console.set_colours(foreground, colour::kBlack);
  console.print_at(kStatusRow, column, text);
  WaitForKey(p.pc.keyboard);
}

}  // namespace kestrand::drawfile
