// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/config_file.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrand {
namespace {

using namespace std::string_literals;

// Pins down the bytes of the configuration file from both sides: what FormatConfigFile writes for
// the defaults, what ParseConfigFile makes of whole, short and odd input, and when
// ConfigFileComplete says that no more need be read. Expected values are written as Lines, and
// CodesOf turns them into PrinterCodes for comparing. The three defaults are kept here as strings
// because they stand in for a line that is absent, empty or too long.
const std::string kSpacing{kDefaultSpacingCodes};
const std::string kPin9{kDefaultPin9Codes};
const std::string kPin24{kDefaultPin24Codes};

TEST(ConfigFile, TheDefaultsMakeNineteenBytesThatReadBackAsTheDefaults) {
  const std::string bytes = FormatConfigFile(DefaultPrinterCodes());
  EXPECT_EQ(bytes, "\x1B\x33\x17\r\n\x1B\x2A\x06\xBC\x02\r\n\x1B\x2A\x27\x78\x05\r\n"s);
  // Each line is its codes plus a two-byte line end: 5 + 7 + 7.
  EXPECT_EQ(bytes.size(), 19u);
  EXPECT_EQ(ParseConfigFile(bytes), DefaultPrinterCodes());
}

// The three values as the file's lines give them.
struct Lines {
  std::string spacing, pin9, pin24;
};
// The third line goes through FromText, so an expected SKIP or NONE is compared as a state and not
// as code bytes.
PrinterCodes CodesOf(const Lines& lines) {
  return {lines.spacing, lines.pin9, Pin24Setting::FromText(lines.pin24)};
}

TEST(ConfigFile, ReadsLinesAsTheyCome) {
  struct Case {
    const char* what;
    std::string bytes;
    Lines codes;
  };
  // Literals with zero bytes need the s suffix, or the string would stop at the first zero. The 26
  // in front of "A" is a literal of its own because a hex escape takes in every hex digit after
  // it, and \x1AA would be one number. A line cut off by 26 still counts: B is kept and only the
  // third value falls back.
  const Case cases[] = {
      {"carriage return only", "A\rB\rC\r", {"A", "B", "C"}},
      {"no line end after the last line", "A\r\nB\r\nC", {"A", "B", "C"}},
      {"SKIP for the 24-pin codes", "A\r\nB\r\nSKIP\r\n", {"A", "B", "SKIP"}},
      {"NONE for the 24-pin codes", "A\r\nB\r\nNONE\r\n", {"A", "B", "NONE"}},
      {"a lone line feed is a byte of the value", "A\nX\r\nB\r\nC\r\n", {"A\nX", "B", "C"}},
      {"only one line feed after a return is skipped", "A\r\n\nB\r\nC\r\n", {"A", "\nB", "C"}},
      {"anything after the third line is not read", "A\r\nB\r\nC\r\nD\r\n", {"A", "B", "C"}},
      {"26 ends the file, even inside a line", "A\r\nB\x1A\r\nC\r\n", {"A", "B", kPin24}},
      {"bytes 0 and 255 are values like any other", "\0\xFF\r\n\0\r\n\xFF\r\n"s, {"\0\xFF"s, "\0"s, "\xFF"}},
      {"an empty file", "", {kSpacing, kPin9, kPin24}},
      {"one line", "A\r\n", {"A", kPin9, kPin24}},
      {"two lines", "A\r\nB\r\n", {"A", "B", kPin24}},
      {"an empty first line", "\r\nB\r\nC\r\n", {kSpacing, "B", "C"}},
      {"an empty middle line", "A\r\n\r\nC\r\n", {"A", kPin9, "C"}},
      {"only line ends", "\r\n\r\n\r\n", {kSpacing, kPin9, kPin24}},
      {"26 at once", "\x1A"s + "A\r\nB\r\nC\r\n", {kSpacing, kPin9, kPin24}},
      {"a line just at the limit", std::string(kConfigLineLimit, 'A') + "\r\nB\r\nC\r\n",
       {std::string(kConfigLineLimit, 'A'), "B", "C"}},
      {"a longer line gives its default", std::string(kConfigLineLimit + 1, 'A') + "\r\nB\r\nC\r\n",
       {kSpacing, "B", "C"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseConfigFile(c.bytes), CodesOf(c.codes)) << c.what;
}

// Without a line end the third value could still grow, so "C" is not enough. The return settles
// it, with no wait for a line feed.
TEST(ConfigFile, KnowsWhenItHasReadAllItNeeds) {
  EXPECT_FALSE(ConfigFileComplete("A\r\nB\r\nC"));
  EXPECT_TRUE(ConfigFileComplete("A\r\nB\r\nC\r"));
  EXPECT_TRUE(ConfigFileComplete("A\x1A"));
}

}  // namespace
}  // namespace kestrand
