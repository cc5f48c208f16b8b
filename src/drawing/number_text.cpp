// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kestrand {
namespace {

// Single precision carries about seven decimal digits, so that is all a value shows.
constexpr int kSignificantDigits = 7;
// From here on the fixed form would need more digits than there are.
constexpr int kFirstExponentPower = 7;

void StripTrailingZeros(std::string& digits) {
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

}  // namespace

std::string NumberToText(float value) {
  const std::string sign = value < 0 ? "-" : " ";
  if (value == 0) return " 0";
  // Only a cursor driven absurdly far could get here; the text must still be well formed.
  if (!std::isfinite(value)) return sign + "Inf";
  // %e rounds the exact binary value to seven significant digits: "d.dddddde+XX".
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, std::fabs(double(value)));
  const std::string text = buffer;
  const size_t e = text.find('e');
  std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
  const int power = std::atoi(text.c_str() + e + 1);
  StripTrailingZeros(digits);

  if (power >= kFirstExponentPower) {
    std::string mantissa = digits.substr(0, 1);
    if (digits.size() > 1) mantissa += "." + digits.substr(1);
    char exponent[8];
    std::snprintf(exponent, sizeof exponent, "E+%02d", power);
    return sign + mantissa + exponent;
  }
  if (power < 0) return sign + "." + std::string(size_t(-power - 1), '0') + digits;
  const size_t whole = size_t(power) + 1;
  if (digits.size() <= whole) return sign + digits + std::string(whole - digits.size(), '0');
  return sign + digits.substr(0, whole) + "." + digits.substr(whole);
}

}  // namespace kestrand
