// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "machine/cp437.h"
#include "machine/font.h"

namespace kestrand::machine {
namespace {

using Glyph = std::array<uint8_t, 14>;

// Sums the lit pixels over the 14 rows of a glyph, one bit a pixel, so a blank cell gives 0 and a
// full one 14 * 8 = 112.
int SetPixels(const Glyph& g) {
  int n = 0;
  for (uint8_t row : g) n += __builtin_popcount(row);
  return n;
}

TEST(Font, LettersAndSymbolsHaveRealGlyphs) {
  const int characters[] = {'A', 'g', '0', '?', 1, 3, 176, 219};
  for (int c : characters) {
    EXPECT_GT(SetPixels(kGlyphs[c]), 8) << c;
  }
  EXPECT_EQ(SetPixels(kGlyphs[' ']), 0);
  EXPECT_EQ(SetPixels(kGlyphs[0]), 0);
  EXPECT_NE(kGlyphs['A'], kGlyphs['B']);
  // Every row has to be 0xFF: one dark row or column would show as a gap between neighbouring
  // blocks.
  EXPECT_EQ(kGlyphs[219], Glyph({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                 0xFF, 0xFF, 0xFF}));
}

TEST(Font, FrameCharactersAreDoubleLinesThatJoin) {
  const Glyph horizontal = kGlyphs[205], vertical = kGlyphs[186];
  int full_rows = 0;
  for (uint8_t row : horizontal) full_rows += row == 0xFF;
  EXPECT_EQ(full_rows, 2);
  // Two full rows already account for 2 * 8 = 16 pixels, so a total of 16 proves that the other
  // twelve rows are empty.
  EXPECT_EQ(SetPixels(horizontal), 16);
  for (uint8_t row : vertical) EXPECT_EQ(row, vertical[0]);
  EXPECT_EQ(__builtin_popcount(vertical[0]) % 2, 0);
  EXPECT_GE(__builtin_popcount(vertical[0]), 2);
  // Corners and tees continue the lines they meet at the cell edges.
  for (int joins_right : {201, 200, 204}) {
    // Bit 0 is the rightmost pixel, the one that touches the next cell, so only that bit is
    // compared with the horizontal line.
    EXPECT_EQ(kGlyphs[joins_right][5] & 1, horizontal[5] & 1) << joins_right;
    EXPECT_EQ(kGlyphs[joins_right][7] & 1, horizontal[7] & 1) << joins_right;
  }
  // Row 13 is the bottom of the cell. It is compared whole, because both strokes must carry on
  // into the cell below.
  for (int joins_down : {201, 187, 204, 185}) EXPECT_EQ(kGlyphs[joins_down][13], vertical[13]);
  EXPECT_NE(kGlyphs[201], kGlyphs[218]);  // not shown as the single-line corner
}

// Codes 1 and 127 are control codes in ASCII but have symbols here, while 0 stays the null
// character.
TEST(Cp437, GraphicCharactersMapToTheirSymbols) {
  EXPECT_EQ(Cp437ToUnicode(0), U'\0');
  EXPECT_EQ(Cp437ToUnicode(1), U'☺');
  EXPECT_EQ(Cp437ToUnicode(127), U'⌂');
  EXPECT_EQ(Cp437ToUnicode('A'), U'A');
  EXPECT_EQ(Cp437ToUnicode(201), U'╔');
  EXPECT_EQ(Cp437ToUnicode(205), U'═');
  EXPECT_EQ(Cp437ToUnicode(225), U'ß');
  EXPECT_EQ(Cp437ToUnicode(255), U'\u00A0');
}

}  // namespace
}  // namespace kestrand::machine
