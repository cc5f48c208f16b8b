/*
 * Checks, from tables of cases, the size texts and column that ScreenSize works out from a width,
 * and the number LeadingNumber reads from typed text.
 */
#include <gtest/gtest.h>

#include <string>

#include "screens/screen_size.h"

namespace kestrand::testing {
namespace {

TEST(ScreenSize, WidthHeightAndColumnOfTheSizeLine) {
  struct Case {
    int16_t width;
    bool feet;
    std::string width_text, height_text;
    int16_t column;
  };
  // The heights fit about 0.7634 of the width. For 16 feet that is 12.21: 12 feet, and 0.21 * 12 =
  // 2.52 shown as 3 inches. The columns fit 18 less half the length of width, "x" and height, with
  // halves rounded to even: 11 characters give 5.5, so 6 and column 12; 13 give 6.5, also 6 and
  // column 12.
  const Case cases[] = {
      {2, true, " 2'", " 1' 6\"", 13},
      {12, true, " 12'", " 9' 2\"", 12},
      {16, true, " 16'", " 12' 3\"", 12},
      // The inches are not carried into the feet.
      {55, true, " 55'", " 41' 12\"", 12},
      {999, true, " 999'", " 762' 7\"", 11},
      {100, false, " 100\"", " 76.34\"", 12},
      {2, false, " 2\"", " 1.53\"", 13},
      {999, false, " 999\"", " 762.6\"", 12},
  };
  for (const Case& c : cases) {
    const ScreenSizeText size = ScreenSize(c.width, c.feet);
    EXPECT_EQ(size.width, c.width_text) << c.width;
    EXPECT_EQ(size.height, c.height_text) << c.width;
    EXPECT_EQ(size.column, c.column) << c.width;
  }
}

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfTheText) {
  struct Case {
    std::string text;
    double value;
  };
  // Leading blanks are skipped and reading stops at the first character that cannot belong to the
  // number. Text without a number gives 0, the same as a typed 0.
  const Case cases[] = {
      {"16", 16}, {" 16", 16}, {"2.9", 2.9}, {"12x", 12}, {"1 2", 1}, {"abc", 0},
      {"", 0},    {"  ", 0},   {"-5", -5},   {".5", 0.5}, {"99.", 99},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace kestrand::testing
