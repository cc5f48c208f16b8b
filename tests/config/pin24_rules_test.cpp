// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/pin24_rules.h"

#include <gtest/gtest.h>

#include "config/printer_codes.h"

namespace kestrand {
namespace {

// Checks how the 24-pin value passes between file text, state and screen. FromText turns the exact
// words SKIP and NONE into states and takes other text as codes, and text() gives the same text
// back. Pin24AfterAnswer joins the stored value with the user's answer: no gives SKIP, and yes
// keeps what was stored, except that SKIP holds no codes to return to and so gives the defaults.
TEST(Pin24Rules, TheAnswerToThe24PinQuestion) {
  const std::string mine = "\x1B\x2A\x21\x78\x05";
  const std::string defaults{kDefaultPin24Codes};
  struct Case {
    std::string stored;
    bool yep;
    std::string after;
  };
  const Case cases[] = {
      {mine, false, "SKIP"},  {"SKIP", false, "SKIP"},  {mine, true, mine},
      {"NONE", true, "NONE"}, {"SKIP", true, defaults},  // presentation quality can be had back
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Pin24AfterAnswer(Pin24Setting::FromText(c.stored), c.yep).text(), c.after) << c.stored << c.yep;
  }
}

TEST(Pin24Rules, SkipHidesThe24PinCodesAndNoneShowsAsAWord) {
  using State = Pin24Setting::State;
  struct Case {
    std::string text;
    State state;
  };
  // Only the exact words count; the text form gives back what the file held.
  for (const Case& c : {Case{"SKIP", State::Skip}, Case{"skip", State::Codes}, Case{"NONE", State::None},
                        Case{"\x1B*", State::Codes}}) {
    const Pin24Setting setting = Pin24Setting::FromText(c.text);
    EXPECT_EQ(setting.state, c.state) << c.text;
    // NONE counts as configured although it holds no codes.
    EXPECT_EQ(setting.configured(), c.state != State::Skip) << c.text;
    EXPECT_EQ(setting.text(), c.text);
  }
  // Pin24Text is the form for reading: bytes in decimal with commas, so 1B 2A 27 78 05 becomes
  // 27,42,39,120,5.
  EXPECT_EQ(Pin24Text("NONE"), "None");
  EXPECT_EQ(Pin24Text(std::string(kDefaultPin24Codes)), "27,42,39,120,5");
}

}  // namespace
}  // namespace kestrand
