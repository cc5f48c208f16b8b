// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "host/cli/key_names.h"

namespace kestrand::host {
namespace {

// Checks the two lookups that turn a key name or a typed character into the character and scan
// code of a keystroke. KeyFromName and KeyFromCharacter both return an optional, and a table of
// cases runs through each in a loop, where ASSERT_TRUE guards the dereference after it. Inputs
// without a key have to come back empty.
TEST(KeyNames, NamesGiveTheBiosCharacterAndScanCode) {
  struct Case {
    const char* name;
    int character, scan;
  };
  // Keys that type nothing have character 0 and are told apart by scan code. Shift-Tab keeps Tab's
  // 0x0F but loses the 9, and Ctrl-M gives 13 like Enter but with its own scan 0x32. "alt-e" and
  // "PGDN" show that case does not matter.
  const Case cases[] = {
      {"Enter", 13, 0x1C},     {"Esc", 27, 0x01},     {"Backspace", 8, 0x0E}, {"Tab", 9, 0x0F},
      {"Shift-Tab", 0, 0x0F},  {"Space", 32, 0x39},   {"Up", 0, 0x48},        {"Down", 0, 0x50},
      {"Left", 0, 0x4B},       {"Right", 0, 0x4D},    {"Home", 0, 0x47},      {"End", 0, 0x4F},
      {"PgUp", 0, 0x49},       {"PgDn", 0, 0x51},     {"Ins", 0, 0x52},       {"Del", 0, 0x53},
      {"F1", 0, 0x3B},         {"F10", 0, 0x44},      {"F11", 0, 0x85},       {"F12", 0, 0x86},
      {"Alt-A", 0, 0x1E},      {"Alt-L", 0, 0x26},    {"Alt-Z", 0, 0x2C},     {"alt-e", 0, 0x12},
      {"Alt-1", 0, 0x78},      {"Alt-9", 0, 0x80},    {"Alt-0", 0, 0x81},     {"Ctrl-A", 1, 0x1E},
      {"Ctrl-M", 13, 0x32},    {"Ctrl-Z", 26, 0x2C},  {"PGDN", 0, 0x51},
  };
  for (const Case& c : cases) {
    const auto key = KeyFromName(c.name);
    ASSERT_TRUE(key.has_value()) << c.name;
    EXPECT_EQ(key->character, c.character) << c.name;
    EXPECT_EQ(key->scan, c.scan) << c.name;
  }
}

TEST(KeyNames, UnknownNamesGiveNothing) {
  for (const char* name : {"", "F0", "F13", "Alt-", "Alt-AB", "Ctrl-0", "Shift", "Return"}) {
    EXPECT_FALSE(KeyFromName(name).has_value()) << name;
  }
}

TEST(KeyNames, CharactersComeWithTheScanCodeOfTheirKey) {
  struct Case {
    char32_t character;
    int code, scan;
  };
  // Characters on one key share its scan code, as '9' and '(' do with 0x0A. The last three are
  // code page 437 characters with scan 0.
  const Case cases[] = {
      {U'a', 'a', 0x1E}, {U'L', 'L', 0x26}, {U'9', '9', 0x0A}, {U'(', '(', 0x0A}, {U'*', '*', 0x09},
      {U'\'', '\'', 0x28}, {U'"', '"', 0x28}, {U'/', '/', 0x35}, {U'?', '?', 0x35}, {U'~', '~', 0x29},
      {U' ', ' ', 0x39}, {U'\u00e9', 0x82, 0}, {U'\u2502', 0xB3, 0}, {U'\u00bd', 0xAB, 0},
  };
  for (const Case& c : cases) {
    const auto key = KeyFromCharacter(c.character);
    ASSERT_TRUE(key.has_value()) << static_cast<uint32_t>(c.character);
    EXPECT_EQ(key->character, c.code) << static_cast<uint32_t>(c.character);
    EXPECT_EQ(key->scan, c.scan) << static_cast<uint32_t>(c.character);
  }
  EXPECT_FALSE(KeyFromCharacter(U'\u2603').has_value());  // no key types a snowman
  EXPECT_FALSE(KeyFromCharacter(U'\x07').has_value());
}

}  // namespace
}  // namespace kestrand::host
