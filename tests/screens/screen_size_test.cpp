// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "screens/screen_size.h"

namespace kestrand::testing {
namespace {

// The height is about 0.7634 of the width, as 100 inches giving 76.34 shows. 16 feet thus give
// 12.21 feet: 12 feet and 2.6 inches, rounded to 3.
TEST(ScreenSize, WidthHeightAndColumnOfTheSizeLine) {
  struct Case {
    int16_t width;
    Unit unit;
    std::string width_text, height_text;
    // Moves left as the text grows, from 13 for 5 metres to 10 for 999 centimetres.
    int16_t column;
  };
  const Case cases[] = {
      {2, Unit::Feet, " 2'", " 1' 6\"", 13},
      {12, Unit::Feet, " 12'", " 9' 2\"", 12},
      {16, Unit::Feet, " 16'", " 12' 3\"", 12},
      // The inches are not carried into the feet.
      {55, Unit::Feet, " 55'", " 41' 12\"", 12},
      {999, Unit::Feet, " 999'", " 762' 7\"", 11},
      {100, Unit::Inches, " 100\"", " 76.34\"", 12},
      {2, Unit::Inches, " 2\"", " 1.53\"", 13},
      {999, Unit::Inches, " 999\"", " 762.6\"", 12},
      // Metres to the centimetre, centimetres to the millimetre.
      {5, Unit::Metres, " 5m", " 3.82m", 13},
      {999, Unit::Metres, " 999m", " 762.6m", 12},
      {80, Unit::Centimetres, " 80cm", " 61.1cm", 12},
      {2, Unit::Centimetres, " 2cm", " 1.5cm", 12},
      {999, Unit::Centimetres, " 999cm", " 762.6cm", 10},
  };
  for (const Case& c : cases) {
    const ScreenSizeText size = ScreenSize(c.width, c.unit);
    EXPECT_EQ(size.width, c.width_text) << c.width;
    // Several rows share a width, so a failure is told apart by the expected text, not by the
    // number printed.
    EXPECT_EQ(size.height, c.height_text) << c.width;
    EXPECT_EQ(size.column, c.column) << c.width;
  }
}

// Leading spaces are skipped and reading stops at the first character that cannot continue the
// number, so "1 2" is 1. Text without a number gives 0, not an error.
TEST(LeadingNumber, ReadsTheNumberAtTheStartOfTheText) {
  struct Case {
    std::string text;
    double value;
  };
  const Case cases[] = {
      {"16", 16}, {" 16", 16}, {"2.9", 2.9}, {"12x", 12}, {"1 2", 1}, {"abc", 0},
      {"", 0},    {"  ", 0},   {"-5", -5},   {".5", 0.5}, {"99.", 99},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace kestrand::testing
