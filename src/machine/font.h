// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>

namespace kestrand::machine {

// 8 x 14 glyphs of code page 437, one byte a row, most significant bit leftmost.
// Generated at build time from the console font.
extern const std::array<std::array<uint8_t, 14>, 256> kGlyphs;

}  // namespace kestrand::machine
