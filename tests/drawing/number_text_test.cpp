// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "drawing/drawing_area.h"
#include "drawing/number_text.h"
#include "drawing/sprites.h"
#include "drawing/drawing_status.h"

namespace kestrand {
namespace {

// Pins the text helpers behind the read-outs: number formatting, trimming and splitting at a
// separator. A number keeps a leading place for its sign, blank when not negative, drops the zero
// before the point, and changes to exponent form once it needs more than seven digits before the
// point.
TEST(NumberToText, WritesSevenSignificantDigitsWithASignPlace) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {0.0f, " 0"},
      {12.5f, " 12.5"},
      {0.125f, " .125"},
      {100.0f, " 100"},
      {-3.25f, "-3.25"},
      {-0.5f, "-.5"},
      {0.001f, " .001"},
      {1.0f / 3.0f, " .3333333"},
      {2.0f / 3.0f, " .6666667"},
      {150.123f - 144.0f, " 6.123001"},  // the float error of a length shows
      {99999.99f, " 99999.99"},
      {1234567.0f, " 1234567"},
      {9999999.0f, " 9999999"},
      {10000000.0f, " 1E+07"},
      {9999999.5f, " 1E+07"},  // rounding to seven digits carries into the next power
      {12345678.0f, " 1.234568E+07"},
      {-250000000.0f, "-2.5E+08"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberToText(c.value), c.text) << c.value;
}

// The call has two effects: it returns the text trimmed at both ends, and it shortens the caller's
// string at the right only. Each case therefore uses a named variable and checks it afterwards.
TEST(TrimText, ReturnsTheTextWithoutBlanksAndStripsTrailingOnesFromTheVariable) {
  std::string text = "  16  ";
  EXPECT_EQ(TrimText(text), "16");
  EXPECT_EQ(text, "  16");
  std::string blanks = "   ";
  EXPECT_EQ(TrimText(blanks), "");
  EXPECT_EQ(blanks, "");
  std::string inner = "a b";
  EXPECT_EQ(TrimText(inner), "a b");
}

// A separator at the very end leaves an empty part, not the whole text.
TEST(AfterLast, GivesThePartAfterTheLastSeparatorOrTheWholeText) {
  EXPECT_EQ(AfterLast("C:\\WORK\\PLAN.KTR", "\\"), "PLAN.KTR");
  EXPECT_EQ(AfterLast("A.B.C", "."), "C");
  EXPECT_EQ(AfterLast("PLAN", "\\"), "PLAN");
  EXPECT_EQ(AfterLast("C:\\WORK\\", "\\"), "");
}

}  // namespace
}  // namespace kestrand
