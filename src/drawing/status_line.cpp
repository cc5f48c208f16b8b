#include "drawing/status_line.h"

#include <cmath>

#include "drawing/number_text.h"
#include "platform/colours.h"

namespace kestrand {

namespace colour = platform::colour;
namespace {

// The read-out is padded to this many characters, so a shorter one wipes a longer one.
constexpr size_t kReadOutWidth = 10;
// Only the first characters of the inch part are shown: "6.123001" becomes " 6.12".
constexpr size_t kInchPartLength = 5;

}  // namespace

void ShowStatusLine(platform::Pc& pc, const Drawing& drawing) {
  platform::Console& console = pc.console;
  console.set_colours(colour::kGreen, colour::kBlack);
  console.locate(kStatusRow, 1);
  console.print(std::string(79, ' '));
  std::string scale = NumberToText(drawing.scale.ScreenWidth);
  console.locate(kStatusRow, 3);
  console.print(TrimText(scale) + UnitMark(drawing.scale.unit));
  console.locate(kStatusRow, 20);
  const std::string& name = drawing.doc.FileName;
  console.print(name.substr(0, name.find('.')));
  console.set_colours(colour::kRed, colour::kBlack);
}

std::string LineLengthText(const Pen& pen, const Scale& scale) {
  const float dx = pen.CursorX - pen.StartX, dy = pen.CursorY - pen.StartY;
  // Rounded to thousandths of an inch, halves to even (the default rounding mode).
  const float length = std::nearbyint(std::sqrt(dy * dy + dx * dx) * 1000.0f) / 1000.0f;
  if (InchScale(scale)) return NumberToText(length) + "\"";
  const float feet = std::floor(length / 12.0f);
  const float inches = length - 12.0f * feet;
  return NumberToText(feet) + "'" + NumberToText(inches).substr(0, kInchPartLength) + "\"";
}

void ShowLineLength(platform::Pc& pc, const Drawing& drawing) {
  const std::string text = LineLengthText(drawing.pen, drawing.scale);
  const size_t padding = text.size() < kReadOutWidth ? kReadOutWidth - text.size() : 0;
  platform::Console& console = pc.console;
  console.locate(kStatusRow, kReadOutColumn);
  console.print("Line Length =" + text + std::string(padding, ' '));
}

}  // namespace kestrand
