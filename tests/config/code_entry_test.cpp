// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/code_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrand {
namespace {

using namespace std::string_literals;

constexpr int16_t kEnter = 13;
constexpr int16_t kEsc = 27;
constexpr int16_t kBackspace = 8;
// Negative, so it cannot be mistaken for the character with code 75, the letter K.
constexpr int16_t kLeftArrow = -75;

// The state after the last key, with one effect for each key sent, in order.
struct Typed {
  CodeEntryState entry;
  std::vector<CodeEntryEffect> effects;
};

// Feeds the keys to a fresh entry and stops at Done, so keys after the end are not sent. A Refused
// key does not stop it. The list must not be empty where the caller looks at effects.back().
Typed Type(const std::vector<int16_t>& keys) {
  Typed out;
  for (const int16_t key : keys) {
    out.effects.push_back(CodeEntryKey(out.entry, key));
    if (out.effects.back() == CodeEntryEffect::Done) break;
  }
  return out;
}

std::vector<int16_t> Chars(const std::string& text) { return {text.begin(), text.end()}; }

// Adds the key that closes the last number: Enter unless told otherwise, Esc to give up, or a
// comma to carry on.
std::vector<int16_t> Keys(const std::string& text, int16_t last = kEnter) {
  std::vector<int16_t> keys = Chars(text);
  keys.push_back(last);
  return keys;
}

TEST(CodeEntry, GivesTheTypedBytesOrNothingForAnUnchangedValue) {
  struct Case {
    const char* what;
    std::vector<int16_t> keys;
    std::string codes;  // the result when the entry is over
  };
  // Expected values with a zero byte need the s suffix, as a plain literal would end at the first
  // zero. In the comma case, 2 and the comma store byte 2; the second backspace takes that byte
  // back and opens the 2 again, so the next 5 makes 25, which is 0x19.
  const Case cases[] = {
      {"a list of bytes", Keys("27,51,23"), "\x1B\x33\x17"},
      {"Enter at once leaves the value", Keys(""), ""},
      {"0 alone counts as no entry", Keys("0"), ""},
      {"0,0 is two zero bytes", Keys("0,0"), "\0\0"s},
      {"a trailing comma adds a zero byte", Keys("27,51,"), "\x1B\x33\0"s},
      {"Esc throws the typing away", Keys("27,51", kEsc), ""},
      {"a digit that would pass 255 is refused", Keys("256"), "\x19"},
      {"255 is the largest byte", Keys("255"), "\xFF"},
      {"backspace over a digit", {'2', '7', kBackspace, '5', kEnter}, "\x19"},
      {"backspace over a comma takes its byte back",
       {'2', ',', '5', kBackspace, kBackspace, '5', kEnter},
       "\x19"},
      {"backspace on nothing does nothing", {kBackspace, '7', kEnter}, "\x07"},
      {"other keys are ignored", {'2', 'A', ' ', kLeftArrow, '.', '7', kEnter}, "\x1B"},
      {"13 and 26 inside larger bytes are fine", Keys("130,126,213"), "\x82\x7E\xD5"},
  };
  for (const Case& c : cases) {
    const Typed t = Type(c.keys);
    EXPECT_EQ(t.effects.back(), CodeEntryEffect::Done) << c.what;
    EXPECT_EQ(t.entry.codes, c.codes) << c.what;
  }
}

// The file cannot hold a carriage return or the end-of-file mark: either would split or cut
// the value and shift the settings after it. The refused digits leave the field, so the next
// digit starts a new number instead of joining them (13 then 2 must not give 132).
TEST(CodeEntry, RefusesTheBytesTheFileCannotHoldAndTakesTheirDigitsOff) {
  for (const std::string bad : {"13", "26"}) {
    SCOPED_TRACE(bad);
    // The comma closes the number, and that is when it is checked: 130 passes through 13 while
    // being typed and must be allowed.
    Typed t = Type(Keys("27," + bad, ','));
    EXPECT_EQ(t.effects.back(), CodeEntryEffect::Refused);
    EXPECT_EQ(t.entry.typed, "27,");
    EXPECT_EQ(t.entry.codes, "\x1B");
    EXPECT_EQ(CodeEntryKey(t.entry, '2'), CodeEntryEffect::Echo);
    EXPECT_EQ(CodeEntryKey(t.entry, kEnter), CodeEntryEffect::Done);
    EXPECT_EQ(t.entry.codes, "\x1B\x02");

    // The same check when Enter closes the number. The refused Enter does not end the entry, so
    // the field is blank again, and a second Enter ends it with no value.
    t = Type(Keys(bad));
    EXPECT_EQ(t.effects.back(), CodeEntryEffect::Refused);
    EXPECT_EQ(CodeEntryEcho(t.entry), std::string(kCodeEntryWidth, ' '));
    EXPECT_EQ(CodeEntryKey(t.entry, kEnter), CodeEntryEffect::Done);
    EXPECT_EQ(t.entry.codes, "");
  }
}

// The field ends in column 77, inside the inner frame whose edge is column 78.
TEST(CodeEntry, EchoesWithWipingBlanksAndStopsInsideTheFrame) {
  Typed t = Type({'2', '7', kBackspace});
  EXPECT_EQ(t.effects, (std::vector<CodeEntryEffect>{CodeEntryEffect::Echo, CodeEntryEffect::Echo,
                                                     CodeEntryEffect::Echo}));
  // The blanks fill the field to its full width, so the 7 just taken back is wiped from the
  // screen.
  EXPECT_EQ(CodeEntryEcho(t.entry), "2" + std::string(kCodeEntryWidth - 1, ' '));
  EXPECT_EQ(CodeEntryNumber(t.entry), 2);

  const std::string full = "255,255,255,255,255,25";  // columns 56 to 77
  // Five times "255," and "25" are 22 characters, so starting in column 56 the last one stands in
  // column 77.
  ASSERT_EQ(kCodeEntryColumn + full.size() - 1, 77u);
  // The first extra 5 would make 255, a valid byte, so only the width of the field can be what
  // stops it. The comma and the 7 are dropped for the same reason.
  t = Type(Chars(full + "5,7"));
  EXPECT_EQ(t.entry.typed, full);
  EXPECT_EQ(CodeEntryEcho(t.entry), full);
  EXPECT_EQ(CodeEntryKey(t.entry, ','), CodeEntryEffect::Ignored);
  // A full field still takes a backspace, and a blank covers the place of the removed digit.
  EXPECT_EQ(CodeEntryKey(t.entry, kBackspace), CodeEntryEffect::Echo);
  EXPECT_EQ(CodeEntryEcho(t.entry), full.substr(0, full.size() - 1) + " ");
}

TEST(CodeList, JoinsTheBytesInDecimal) {
  // The byte 0xBC must come out as 188; read as a signed char it would be -68.
  EXPECT_EQ(CodeList("\x1B\x2A\x06\xBC\x02"), "27,42,6,188,2");
  EXPECT_EQ(CodeList("\0\xFF"s), "0,255");
  EXPECT_EQ(CodeList(""), "");
}

}  // namespace
}  // namespace kestrand
