// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/typed_length.h"

#include <cmath>
#include <string>

#include "drawing/logical_unit.h"

namespace kestrand {
namespace {

constexpr double kInchesPerFoot = 12;
// Longer than this many screen widths is a slip of the finger, not a wall.
constexpr double kLongestInScreenWidths = 100;

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

void SkipBlanks(std::string_view& text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a run of digits, at least one, taken from the front. Not through the C
// library, whose reading of a decimal point follows the locale.
std::optional<double> TakeDigits(std::string_view& text, int* count = nullptr) {
  size_t digits = 0;
  double value = 0;
  while (digits < text.size() && IsDigit(text[digits])) value = value * 10 + (text[digits++] - '0');
  if (digits == 0) return std::nullopt;
  text.remove_prefix(digits);
  if (count) *count = int(digits);
  return value;
}

// Digits with at most one decimal point or comma, at least one digit, taken from the front.
// Up to 15 digits, the digits are exact and the point is placed by one division, which
// rounds once.
std::optional<double> TakeDecimal(std::string_view& text) {
  std::string_view rest = text;
  const std::optional<double> whole = TakeDigits(rest);
  if (rest.empty() || (rest.front() != '.' && rest.front() != ',')) {
    if (whole) text = rest;
    return whole;
  }
  rest.remove_prefix(1);
  int places = 0;
  const std::optional<double> fraction = TakeDigits(rest, &places);
  if (!whole && !fraction) return std::nullopt;
  text = rest;
  if (!fraction) return whole;
  const double scale = std::pow(10.0, places);
  return (whole.value_or(0) * scale + *fraction) / scale;
}

// "/DENOMINATOR" from the front; nothing for a zero below the line.
std::optional<double> TakeDenominator(std::string_view& text) {
  if (text.empty() || text.front() != '/') return std::nullopt;
  std::string_view rest = text.substr(1);
  const std::optional<double> denominator = TakeDigits(rest);
  if (!denominator || *denominator == 0) return std::nullopt;
  text = rest;
  return denominator;
}

// A number as a tape reads it: decimal (6.5, 6,5) or a whole number with a fraction
// (6 1/2, 3/4).
std::optional<double> TakeAmount(std::string_view& text) {
  std::string_view rest = text;
  const std::optional<double> whole = TakeDigits(rest);
  const bool decimal = !rest.empty() && (rest.front() == '.' || rest.front() == ',');
  if (!whole || decimal) return TakeDecimal(text);
  if (!rest.empty() && rest.front() == '/') {
    const std::optional<double> denominator = TakeDenominator(rest);
    if (!denominator) return std::nullopt;
    text = rest;
    return *whole / *denominator;
  }
  std::string_view fraction = rest;
  SkipBlanks(fraction);
  if (fraction.size() < rest.size()) {
    const std::optional<double> numerator = TakeDigits(fraction);
    const std::optional<double> denominator = numerator ? TakeDenominator(fraction) : std::nullopt;
    if (denominator) {
      text = fraction;
      return *whole + *numerator / *denominator;
    }
  }
  text = rest;
  return whole;
}

std::optional<double> TakeSignedNumber(std::string_view& text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative || (!text.empty() && text.front() == '+')) text.remove_prefix(1);
  const std::optional<double> value = TakeDecimal(text);
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}

// After the feet: nothing, or inches with or without their mark ("6", "6\"", " 6\"", "-6\"").
std::optional<double> InchesAfterFeet(std::string_view rest) {
  SkipBlanks(rest);
  if (rest.empty()) return 0.0;
  if (rest.front() == '-') {
    rest.remove_prefix(1);
    SkipBlanks(rest);
  }
  const std::optional<double> inches = TakeAmount(rest);
  if (!inches) return std::nullopt;
  SkipBlanks(rest);
  if (!rest.empty() && rest.front() == '"') rest.remove_prefix(1);
  if (!TrimBlanks(rest).empty()) return std::nullopt;
  return inches;
}

std::optional<double> MillimetresPer(std::string_view unit) {
  std::string lower(unit);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  if (lower == "m") return 1000.0;
  if (lower == "cm") return 10.0;
  if (lower == "mm") return 1.0;
  return std::nullopt;
}

MoveEntry Fault(MoveEntryFault fault) { return {fault, 0, std::nullopt}; }

}  // namespace

std::optional<double> ParseLength(std::string_view text, const Scale& scale) {
  std::string_view rest = TrimBlanks(text);
  const bool negative = !rest.empty() && rest.front() == '-';
  if (negative) rest.remove_prefix(1);
  const std::optional<double> number = TakeAmount(rest);
  if (!number) return std::nullopt;
  SkipBlanks(rest);

  const double logical_mm = MillimetresPerLogicalUnit(scale.unit);
  std::optional<double> length;
  if (rest.empty()) {
    length = *number * scale.UnitStep;
  } else if (rest.front() == '\'' || rest.front() == '"') {
    const bool feet = rest.front() == '\'';
    rest.remove_prefix(1);
    std::optional<double> inches;
    if (feet) {
      const std::optional<double> more = InchesAfterFeet(rest);
      if (more) inches = *number * kInchesPerFoot + *more;
    } else if (TrimBlanks(rest).empty()) {
      inches = *number;
    }
    // In feet and inch drawings the factor is exactly 1.
    if (inches) length = *inches * (kMillimetresPerInch / logical_mm);
  } else if (const std::optional<double> mm = MillimetresPer(rest)) {
    length = *number * *mm / logical_mm;
  }
  if (length && negative) *length = -*length;
  return length;
}

MoveEntry ReadMoveEntry(std::string_view text, const Scale& scale, bool ended_by_enter) {
  using enum MoveEntryFault;
  const size_t angle_mark = text.find('<');
  const std::optional<double> length = ParseLength(text.substr(0, angle_mark), scale);
  const double longest = kLongestInScreenWidths * scale.UnitStep * scale.ScreenWidth;
  if (!length) return Fault(NotALength);
  if (*length < 0) return Fault(Negative);
  if (*length > longest) return Fault(TooLong);
  const bool has_angle = angle_mark != std::string_view::npos;
  if (has_angle != ended_by_enter) return Fault(has_angle ? AngleAfterArrow : NoAngle);
  if (!has_angle) return {None, *length, std::nullopt};
  std::string_view angle_text = TrimBlanks(text.substr(angle_mark + 1));
  const std::optional<double> angle = TakeSignedNumber(angle_text);
  if (!angle || !angle_text.empty()) return Fault(NotAnAngle);
  return {None, *length, angle};
}

}  // namespace kestrand
