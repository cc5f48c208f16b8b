// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/drawing_status.h"

#include <cmath>

#include "drawing/number_text.h"
#include "drawing/units.h"
#include "machine/colours.h"

namespace kestrand {

namespace colour = machine::colour;
namespace {

constexpr std::string_view kReadOutLabel = "Line Length =";
// The read-out is padded to this many characters, so a shorter one wipes a longer one.
constexpr int kReadOutWidth = 10;
constexpr int kScaleColumn = 3, kNameColumn = 20;
// Only the first characters of the inch part are shown: "6.123001" becomes " 6.12".
constexpr size_t kInchPartLength = 5;

}  // namespace

void ShowStatusLine(machine::Pc& pc, const Drawing& drawing) {
  machine::Console& console = pc.console;
  console.set_colours(colour::kGreen, colour::kBlack);
  StatusLine row(pc);
  row.clear(1, kLastColumn - 1);
  std::string scale = NumberToText(drawing.scale.ScreenWidth);
  row.show(kScaleColumn, TrimText(scale) + std::string(UnitSymbol(drawing.scale.unit)));
  const std::string& name = drawing.doc.FileName;
  row.show(kNameColumn, name.substr(0, name.find('.')));
  console.set_colours(colour::kRed, colour::kBlack);
}

std::string LineLengthText(const Pen& pen, const Scale& scale) {
  const float dx = pen.CursorX - pen.StartX, dy = pen.CursorY - pen.StartY;
  // Rounded to thousandths of a logical unit, halves to even (the default rounding mode).
  const float length = std::nearbyint(std::sqrt(dy * dy + dx * dx) * 1000.0f) / 1000.0f;
  // Asked for after every key, mostly for the length it gave last time.
  thread_local struct {
    float length = -1;
    Unit unit = Unit::Feet;
    std::string text;
  } last;
  if (length == last.length && scale.unit == last.unit) return last.text;
  switch (scale.unit) {
    case Unit::Feet: {
      const float feet = std::floor(length / 12.0f);
      last.text = NumberToText(feet) + "'" + NumberToText(length - 12.0f * feet).substr(0, kInchPartLength) + "\"";
      break;
    }
    case Unit::Inches: last.text = NumberToText(length) + "\""; break;
    case Unit::Metres:
    case Unit::Centimetres:
      // Centimetres or millimetres, shown to the whole one in the drawing's unit.
      last.text = NumberToText(std::nearbyint(length) / float(StepsOf(scale.unit).UnitStep)) +
                  std::string(UnitSymbol(scale.unit));
      break;
  }
  last.length = length;
  last.unit = scale.unit;
  return last.text;
}

void ShowLineLength(machine::Pc& pc, const Drawing& drawing) {
  const std::string text = LineLengthText(drawing.pen, drawing.scale);
  const int text_column = kReadOutColumn + int(kReadOutLabel.size());
  StatusLine row(pc);
  // Label and text apart, so neither is copied into a joined text after every key.
  row.show(kReadOutColumn, kReadOutLabel);
  row.show(text_column, text, text_column + kReadOutWidth - 1);
}

}  // namespace kestrand
