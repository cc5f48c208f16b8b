#include "config/pin24_rules.h"

#include <gtest/gtest.h>

#include "config/printer_codes.h"

namespace kestrand {
namespace {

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
  for (const Case& c : cases) EXPECT_EQ(Pin24AfterAnswer(c.stored, c.yep), c.after) << c.stored << c.yep;
}

TEST(Pin24Rules, SkipHidesThe24PinCodesAndNoneShowsAsAWord) {
  EXPECT_FALSE(Pin24Configured("SKIP"));
  EXPECT_TRUE(Pin24Configured("skip"));  // only the exact word stands for "no printer"
  EXPECT_TRUE(Pin24Configured("NONE"));
  EXPECT_EQ(Pin24Text("NONE"), "None");
  EXPECT_EQ(Pin24Text(std::string(kDefaultPin24Codes)), "27,42,39,120,5");
}

}  // namespace
}  // namespace kestrand
