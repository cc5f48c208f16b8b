// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace kestrand {

// Blank or minus sign, then at most 7 significant digits, no trailing zeros, no leading 0;
// from ten million on, a mantissa and a two-digit exponent ("1.234568E+07").
std::string NumberToText(float value);
// Returns the text without blanks at either end and strips the trailing ones from `text`.
std::string TrimText(std::string& text);
// The part after the last `separator`, or the whole text when there is none.
std::string AfterLast(const std::string& text, const std::string& separator);

}  // namespace kestrand
