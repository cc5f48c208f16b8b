// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>

namespace kestrand::machine {

// Unicode code point of a code page 437 character (0 gives U+0000, the graphic
// characters 1-31 and 127 their usual symbols).
char32_t Cp437ToUnicode(uint8_t character);

// The code page 437 character of a code point; nothing for one the code page lacks.
std::optional<uint8_t> UnicodeToCp437(char32_t code_point);

// Upper case as DOS gives it: a to z, and the letters from 128 up whose capital code
// page 437 holds (ä Ä, ö Ö, ü Ü, é É, ñ Ñ, ç Ç, å Å, æ Æ); every other character as it is.
uint8_t Cp437Upper(uint8_t character);

}  // namespace kestrand::machine
