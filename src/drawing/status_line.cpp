#include "drawing/status_line.h"

#include <cmath>

#include "drawing/number_text.h"
#include "platform/colours.h"

namespace kestrand {

namespace colour = platform::colour;
namespace {

constexpr int kReadOutColumn = 56;
// The read-out is padded to this many characters, so a shorter one wipes a longer one.
constexpr size_t kReadOutWidth = 10;
// Only the first characters of the inch part are shown: "6.123001" becomes " 6.12".
constexpr size_t kInchPartLength = 5;

}  // namespace

void ShowStatusLine(Program& p) {
  platform::Console& console = p.pc.console;
  console.set_colours(colour::kGreen, colour::kBlack);
  console.locate(kStatusRow, 1);
  console.print(std::string(79, ' '));
  std::string scale = NumberToText(p.scale.ScreenWidth);
  console.locate(kStatusRow, 3);
  console.print(TrimText(scale) + p.scale.UnitMark);
  console.locate(kStatusRow, 20);
  console.print(p.doc.FileName.substr(0, p.doc.FileName.find('.')));
  console.set_colours(colour::kRed, colour::kBlack);
}

std::string LineLengthText(const Pen& pen, const Scale& scale) {
  const float dx = pen.CursorX - pen.StartX, dy = pen.CursorY - pen.StartY;
  // Rounded to thousandths of an inch, halves to even (the default rounding mode).
  const float length = std::nearbyint(std::sqrt(dy * dy + dx * dx) * 1000.0f) / 1000.0f;
  const bool inches = InchScale(scale);
  // Asked for after every key, mostly for the length it gave last time.
  thread_local struct {
    float length = -1;
    bool inches = false;
    std::string text;
  } last;
  if (length == last.length && inches == last.inches) return last.text;
  if (inches) {
    last.text = NumberToText(length) + "\"";
  } else {
    const float feet = std::floor(length / 12.0f);
    last.text = NumberToText(feet) + "'" + NumberToText(length - 12.0f * feet).substr(0, kInchPartLength) + "\"";
  }
  last.length = length;
  last.inches = inches;
  return last.text;
}

void ShowLineLength(Program& p) {
  const std::string text = LineLengthText(p.pen, p.scale);
  const size_t padding = text.size() < kReadOutWidth ? kReadOutWidth - text.size() : 0;
  platform::Console& console = p.pc.console;
  console.locate(kStatusRow, kReadOutColumn);
  console.print("Line Length =" + text + std::string(padding, ' '));
}

}  // namespace kestrand
