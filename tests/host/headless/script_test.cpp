// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/quoted.h"
#include "host/headless/script.h"
#include "host/headless/session.h"

namespace kestrand::host {
namespace {

// Checks the script parser by turning each parsed step back into a short text and comparing it
// with the expected one. The local Parse runs ParseScript and passes every step through Describe,
// which uses Hex2 for scan codes, so a table row needs only a line and its texts. Malformed
// scripts go to ParseScript directly, where the missing result and the error text matter. The last
// test goes through RunScript, to see that a bad script never reaches the program.
std::string Hex2(int value) {
  const char* digits = "0123456789ABCDEF";
  // The masks keep the low eight bits, four for each digit: 0x1C gives "1" and then "C".
  return {digits[value >> 4 & 15], digits[value & 15]};
}

std::string Describe(const Step& step) {
  const char* button = step.button == machine::MouseButtonId::Left ? "left" : "right";
  switch (step.kind) {
    case StepKind::Key: return "key " + std::to_string(step.key.character) + "/" + Hex2(step.key.scan);
    case StepKind::Shift: return step.down ? "shift down" : "shift up";
    case StepKind::MouseMove: return "mouse " + std::to_string(step.x) + " " + std::to_string(step.y);
    case StepKind::Button: return std::string(step.down ? "press " : "release ") + button;
    case StepKind::Wheel: return "wheel " + std::to_string(step.notches);
    case StepKind::Wait: return "wait " + std::to_string(step.length_us) + "us";
    case StepKind::Shot: return "shot " + step.file;
    case StepKind::Signal: return "signal " + std::to_string(step.signal);
  }
  // The switch has no default, so a kind without a case of its own ends up here.
  return "?";
}

// The result is empty both for a script that was refused and for one with no steps, such as a lone
// comment. Callers have to look at error to tell them apart.
std::vector<std::string> Parse(const std::string& text, std::string& error) {
  std::vector<std::string> described;
  if (const auto steps = ParseScript(text, error)) {
    for (const Step& step : *steps) described.push_back(Describe(step));
  }
  return described;
}

TEST(ScriptParser, GoodLinesBecomeTheirSteps) {
  struct Case {
    const char* line;
    std::vector<std::string> steps;
  };
  // Waits are given in milliseconds and held in microseconds, so 250 becomes 250000. A click turns
  // into three steps with 10 ms between press and release, and wheel up counts as negative. After
  // "type" one space is the separator and everything behind it is typed, so "type  #x" gives a
  // space, a # and an x, and the # starts no comment.
  const Case cases[] = {
      {"key Enter", {"key 13/1C"}},
      {"key enter", {"key 13/1C"}},
      {"key a", {"key 97/1E"}},
      {"key A", {"key 65/1E"}},
      {"key #", {"key 35/04"}},
      {"key Enter  # confirm the box", {"key 13/1C"}},
      {"  key Esc\r", {"key 27/01"}},
      {"key \xC3\xA9", {"key 130/00"}},  // e acute through the keypad
      {"type a b", {"key 97/1E", "key 32/39", "key 98/30"}},
      {"type  #x", {"key 32/39", "key 35/04", "key 120/2D"}},
      {"shift down", {"shift down"}},
      {"shift up", {"shift up"}},
      {"mouse 10 -5", {"mouse 10 -5"}},
      {"press left", {"press left"}},
      {"release right", {"release right"}},
      {"click right", {"press right", "wait 10000us", "release right"}},
      {"wheel down", {"wheel 1"}},
      {"wheel up 3", {"wheel -3"}},
      {"wait 0", {"wait 0us"}},
      {"wait 250", {"wait 250000us"}},
      {"shot out/first.png", {"shot out/first.png"}},
      {"signal term", {"signal 15"}},
      {"signal hup", {"signal 1"}},
      {"signal int", {"signal 2"}},
      {"# a comment", {}},
      {"   ", {}},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(Parse(c.line, error), c.steps) << c.line;
    EXPECT_EQ(error, "") << c.line;
  }
}

TEST(ScriptParser, MalformedLineIsNamedByNumberAndText) {
  const char* bad_lines[] = {
      "jump 3",         "Key Enter",   "key",          "key Enter Esc", "key Foo",    "key ab",
      "key Alt-!",      "key Ctrl-1",  "shift",        "shift sideways", "mouse 10",  "mouse 1 2 3",
      "mouse a b",      "press",       "press middle", "click both",    "wait",       "wait -1",
      "wait 1.5",       "wait 99999999999999999999",    "shot",          "signal kill",          "type",       "type \xE2\x98\x83",
      "type \xFF",       "wheel",       "wheel left",   "wheel up 0",    "wheel down 101", "wheel up x",
  };
  for (const char* bad : bad_lines) {
    std::string error;
    // The bad line is the fourth because the comment and the blank line count, though they give no
    // step. The good line after it must not hide the error.
    const std::string script = std::string("# first\n\nkey a\n") + bad + "\nkey b\n";
    EXPECT_FALSE(ParseScript(script, error).has_value()) << bad;
    EXPECT_THAT(error, ::testing::HasSubstr("line 4")) << bad;
    EXPECT_THAT(error, ::testing::HasSubstr(base::Quoted(bad))) << bad;
  }
}

// A bad line is shown as printable text of at most 80 characters, whatever it holds.
TEST(ScriptParser, ABadLineIsQuotedPrintableAndCut) {
  struct Case {
    std::string line, shown;
  };
  // The explicit length of 11 carries the first text past its NUL. In the second, é stays
  // readable, while a control character and an encoded surrogate are shown byte by byte. The third
  // is cut after 80 characters, the five of "jump " and 75 of x, with the dots outside the quotes.
  const Case cases[] = {
      {std::string("jump \0\x01\x7F\t\"\\", 11), R"("jump \x00\x01\x7F\t\"\\")"},
      {"jump \xC3\xA9\xC2\x85\xED\xA0\x80", R"("jump é\xC2\x85\xED\xA0\x80")"},
      {"jump " + std::string(1 << 20, 'x'), "\"jump " + std::string(75, 'x') + "\"..."},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseScript(c.line + "\n", error).has_value());
    EXPECT_EQ(error, "script line 1: unknown command " + base::Quoted(c.line.substr(0, c.line.find(' '))) + ": " + c.shown);
  }
}

TEST(ScriptParser, SkipsAUtf8ByteOrderMarkAtTheStartOnly) {
  using namespace std::string_literals;
  std::string error;
  const auto steps = ParseScript("\xEF\xBB\xBFkey a\n", error);
  ASSERT_TRUE(steps.has_value()) << error;
  ASSERT_EQ(steps->size(), 1u);
  // The mark is dropped without shifting the line count.
  EXPECT_EQ((*steps)[0].line, 1);
  // Refused are a mark on a later line, a doubled mark, and UTF-16 text in either byte order. The
  // s suffix keeps the NUL bytes, at which a plain literal would end.
  const std::string refused[] = {"key a\n\xEF\xBB\xBFkey b\n", "\xEF\xBB\xBF\xEF\xBB\xBFkey a\n",
                                 "\xFF\xFEk\0e\0y\0"s, "\xFE\xFF\0k\0e\0y"s};
  for (const std::string& text : refused) {
    EXPECT_FALSE(ParseScript(text, error).has_value()) << base::Quoted(text);
  }
  EXPECT_FALSE(ParseScript("\xFF\xFEk\0"s, error).has_value());
  EXPECT_THAT(error, ::testing::HasSubstr("UTF-16 byte-order mark"));
}

TEST(ScriptParser, MalformedScriptStopsTheRunWithStatusTwoBeforeTheProgramStarts) {
  bool ran = false;
  const ScriptRun run = RunScript("key a\nkey Nope\n", {}, [&](machine::Pc&) { ran = true; });
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_THAT(run.message, ::testing::HasSubstr("line 2"));
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace kestrand::host
