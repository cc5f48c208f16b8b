// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>

namespace kestrand {

// Eight vertical dots as four identical 24-dot printer columns (3 bytes each, top byte
// first): every dot becomes three adjacent pins, so a screen pixel is 3 dots high.
std::array<uint8_t, 12> ExpandTo24Pins(uint8_t v);

}  // namespace kestrand
