// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/cp437.h"

#include <array>
#include <utility>

namespace kestrand::machine {

namespace {

// Code page 437 as the PC's character generator draws it: 1-31 and 127 are graphic
// symbols, not control characters.
constexpr std::array<char16_t, 256> kCp437 = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
    u' ',   u'!',   u'"',   u'#',   u'$',   u'%',   u'&',   u'\'',   // 20
    u'(',   u')',   u'*',   u'+',   u',',   u'-',   u'.',   u'/',    // 28
    u'0',   u'1',   u'2',   u'3',   u'4',   u'5',   u'6',   u'7',    // 30
    u'8',   u'9',   u':',   u';',   u'<',   u'=',   u'>',   u'?',    // 38
    u'@',   u'A',   u'B',   u'C',   u'D',   u'E',   u'F',   u'G',    // 40
    u'H',   u'I',   u'J',   u'K',   u'L',   u'M',   u'N',   u'O',    // 48
    u'P',   u'Q',   u'R',   u'S',   u'T',   u'U',   u'V',   u'W',    // 50
    u'X',   u'Y',   u'Z',   u'[',   u'\\',  u']',   u'^',   u'_',    // 58
    u'`',   u'a',   u'b',   u'c',   u'd',   u'e',   u'f',   u'g',    // 60
    u'h',   u'i',   u'j',   u'k',   u'l',   u'm',   u'n',   u'o',    // 68
    u'p',   u'q',   u'r',   u's',   u't',   u'u',   u'v',   u'w',    // 70
    u'x',   u'y',   u'z',   u'{',   u'|',   u'}',   u'~',   0x2302,  // 78
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

}  // namespace

// The table has an entry for each of the 256 byte values, so the index needs no check. Character 0
// gives U+0000, which would end a C string early; a caller building text has to replace it, as
// kestrand_screen_row does with a space.
char32_t Cp437ToUnicode(uint8_t character) { return kCp437[character]; }

// Runs the table backwards by a linear search of its upper half. Example: U+00E9 is not below
// 0x80, the loop meets it at index 0x82, and 0x82 is returned.
std::optional<uint8_t> UnicodeToCp437(char32_t code_point) {
  // Code points below 0x80 pass through unchanged, control codes included, so U+000A stays 10.
  if (code_point < 0x80) return static_cast<uint8_t>(code_point);
  // Starting at 0x80 leaves the symbols of 1-31 and 127 out of the search: U+263A gives nothing
  // here, though Cp437ToUnicode(1) returns it.
  for (size_t i = 0x80; i < kCp437.size(); ++i) {
    if (kCp437[i] == code_point) return static_cast<uint8_t>(i);
  }
  return std::nullopt;
}

// Works on code page bytes, not on Unicode, and asks no locale, so the result is the same on every
// host.
uint8_t Cp437Upper(uint8_t character) {
  if (character >= 'a' && character <= 'z') return static_cast<uint8_t>(character - 'a' + 'A');
  // The small letters whose capitals the code page holds, beside those capitals.
  constexpr std::pair<uint8_t, uint8_t> kPairs[] = {{0x84, 0x8E}, {0x94, 0x99}, {0x81, 0x9A}, {0x82, 0x90},
                                                    {0xA4, 0xA5}, {0x87, 0x80}, {0x86, 0x8F}, {0x91, 0x92}};
  // Each pair holds the small letter first: 0x84 (ä) matches the first pair and gives 0x8E (Ä).
  for (const auto& [small, capital] : kPairs) {
    if (character == small) return capital;
  }
  // Capitals, digits and symbols end here, and so does 0xA0 (á), since the table has no Á to give.
  return character;
}

}  // namespace kestrand::machine
