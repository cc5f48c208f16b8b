// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/screen_size.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "drawing/drawing_area.h"
#include "drawing/units.h"

namespace kestrand {
namespace {

constexpr char kFeet = '\'', kInches = '"';
constexpr int kSizeLineCentre = 19;

// A blank before a value that is not negative, then the shortest form of up to 15
// significant digits.
std::string Str(double value) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.15g", value);
  return (value >= 0 ? " " : "") + std::string(digits);
}

// Round to nearest, halves to even (the default floating-point rounding mode).
double RoundEven(double value) { return std::nearbyint(value); }

}  // namespace

ScreenSizeText ScreenSize(int16_t screen_width, Unit unit) {
  const float h = float(screen_width) / kScreenRatio;
  ScreenSizeText size;
  const std::string symbol(UnitSymbol(unit));
  size.width = Str(screen_width) + symbol;
  switch (unit) {
    case Unit::Feet: {
      const float f = std::trunc(h);
      const float inches = 12.0f * (h - f);
      size.height = Str(f) + kFeet + Str(RoundEven(inches)) + kInches;
      break;
    }
    case Unit::Inches:
    case Unit::Metres: size.height = Str(RoundEven(double(h) * 100.0) / 100.0) + symbol; break;
    // To the millimetre, as the metre drawing's height is to the centimetre.
    case Unit::Centimetres: size.height = Str(RoundEven(double(h) * 10.0) / 10.0) + symbol; break;
  }
  const double half = double(size.width.size() + size.height.size() + 3) / 2.0;
  size.column = int16_t(RoundEven(kSizeLineCentre - half));
  return size;
}

// Reads blanks, an optional sign, digits and a decimal part, then ignores the rest: "12.5ft" gives
// 12.5, and a text with no leading digits gives 0.
double LeadingNumber(const std::string& text) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  double sign = 1;
  if (text[i] == '-' || text[i] == '+') sign = text[i++] == '-' ? -1 : 1;
  double value = 0;
  // The cast matters because isdigit is undefined for negative char values.
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
  }
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
      value += (text[i] - '0') * scale;
      scale /= 10;
    }
  }
  return sign * value;
}

}  // namespace kestrand
