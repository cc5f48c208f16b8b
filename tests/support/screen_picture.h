// SPDX-License-Identifier: GPL-3.0-or-later
// The whole 80 x 25 text screen as two pictures: the characters (code page 437 shown as
// Unicode) and a letter per cell for its colours.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "machine/console.h"
#include "machine/cp437.h"

namespace kestrand::testing {

struct Picture {
  std::array<const char*, 25> text;
  std::array<const char*, 25> colours;
};

// Foreground on background for each letter of a colour picture.
inline char ColourLetter(uint8_t attribute) {
  switch (attribute) {
    case 0x0C: return 'R';  // 12 on 0
    case 0x74: return 'r';  // 4 on 7
    case 0x71: return 'b';  // 1 on 7
    case 0x03: return 'c';  // 3 on 0
    case 0x02: return 'g';  // 2 on 0
    case 0x20: return 'G';  // 0 on 2
    case 0x30: return 'i';  // 0 on 3
    case 0x05: return 'm';  // 5 on 0
    case 0x00: return '0';  // 0 on 0
    case 0x07: return 'w';  // 7 on 0
    case 0x0E: return 'Y';  // 14 on 0
    case 0x0F: return 'W';  // 15 on 0
    case 0x4F: return 'x';  // 15 on 4
    default: return '?';
  }
}

inline std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | c >> 6);
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xE0 | c >> 12);
    out += char(0x80 | (c >> 6 & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
  return out;
}

inline std::string TextRow(const machine::Console& console, int row) {
  std::string line;
  for (int c = 1; c <= 80; ++c) line += Utf8(machine::Cp437ToUnicode(console.character_at(row, c)));
  return line;
}

inline std::string ColourRow(const machine::Console& console, int row) {
  std::string line;
  for (int c = 1; c <= 80; ++c) line += ColourLetter(console.attribute_at(row, c));
  return line;
}

struct Screen {
  std::array<std::string, 25> text, colours;
  std::array<std::string, 25> bytes;  // the characters as stored, 80 a row
};

inline Screen Capture(const machine::Console& console) {
  Screen screen;
  for (int r = 1; r <= 25; ++r) {
    screen.text[r - 1] = TextRow(console, r);
    screen.colours[r - 1] = ColourRow(console, r);
    for (int c = 1; c <= 80; ++c) screen.bytes[r - 1] += char(console.character_at(r, c));
  }
  return screen;
}

inline void ExpectScreen(const Screen& shown, const Picture& expected) {
  for (int r = 0; r < 25; ++r) {
    EXPECT_EQ(shown.text[r], expected.text[r]) << "characters of row " << r + 1;
    EXPECT_EQ(shown.colours[r], expected.colours[r]) << "colours of row " << r + 1;
  }
}

}  // namespace kestrand::testing
