// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/expand_pins.h"

#include <cstddef>

namespace kestrand {

std::array<uint8_t, 12> ExpandTo24Pins(uint8_t v) {
  uint32_t column = 0;  // 24 dots, the top one in bit 23
  for (int dot = 7; dot >= 0; --dot) {
    const uint32_t pins = (v >> dot) & 1u ? 0b111u : 0u;
    column |= pins << (dot * 3);
  }
  std::array<uint8_t, 12> out{};
  // The shift cycles through 16, 8 and 0, so 0x81 gives E0 00 07 four times.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<uint8_t>(column >> (16 - 8 * (i % 3)));
  return out;
}

}  // namespace kestrand
