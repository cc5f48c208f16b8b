// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace kestrand::machine {

// Unicode code point of a code page 437 character (0 gives U+0000, the graphic
// characters 1-31 and 127 their usual symbols).
char32_t Cp437ToUnicode(uint8_t character);

}  // namespace kestrand::machine
