// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/scale_caption.h"

#include <cmath>
#include <cstdio>

#include "drawing/logical_unit.h"
#include "drawing/units.h"

namespace kestrand {
namespace {

constexpr float kPrintedWidthInches = 10.25f;

// Six characters is a minimum width: 1000 or more widens the text, and the largest int16_t width,
// giving 3196.78, still fits the buffer.
std::string Picture(double value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%6.2f", value);
  return buffer;
}

}  // namespace

std::string ScaleCaptionValue(int16_t screen_width) {
  return Picture(static_cast<double>(screen_width / kPrintedWidthInches));
}

std::string ScaleCaption(int16_t screen_width, const std::string& unit_mark) {
  return "1 inch =" + ScaleCaptionValue(screen_width) + unit_mark;
}

std::string MetricScaleCaption(int16_t screen_width, Unit unit) {
  // A screen 5 metres wide gives 5 / 10.25 / 2.54 = 0.19 m per centimetre of paper; times 100 that
  // is 19.2, shown as 1:19.
  const double per_cm = static_cast<double>(screen_width / kPrintedWidthInches) / (kMillimetresPerInch / 10);
  // Centimetres of the drawing for one of the paper.
  const double ratio = unit == Unit::Metres ? per_cm * 100 : per_cm;
  // Below 1 the ratio is inverted before rounding, as rounding first could yield 0: a width of 2,
  // not in metres, gives 0.077 and so 13:1.
  const std::string scale = ratio >= 1 ? "1:" + std::to_string(std::lround(ratio))
                                       : std::to_string(std::lround(1 / ratio)) + ":1";
  return "1 cm =" + Picture(per_cm) + std::string(UnitSymbol(unit)) + " (" + scale + ")";
}

std::string ScaleCaptionOf(int16_t screen_width, Unit unit) {
  return MetricUnit(unit) ? MetricScaleCaption(screen_width, unit)
                          : ScaleCaption(screen_width, std::string(UnitSymbol(unit)));
}

}  // namespace kestrand
