// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "machine/colours.h"

namespace kestrand {

// Line patterns: a set bit draws a pixel, the pattern repeating along the line.
inline constexpr uint16_t kSolid = 0xFFFF, kDotted = 0xAAAA;
// The drawing is plane 1: colour 2 draws into it, colour 0 erases; the border is colour
// 3, which sets plane 1 as well, so fills stop at it.
inline constexpr uint8_t kDrawColour = machine::colour::kGreen;
inline constexpr uint8_t kEraseColour = machine::colour::kBlack;
inline constexpr uint8_t kBorderColour = machine::colour::kCyan;

}  // namespace kestrand
