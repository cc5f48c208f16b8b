// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// The sixteen EGA palette indices of the default palette, by the names they show.
namespace kestrand::machine::colour {

inline constexpr uint8_t kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3;
inline constexpr uint8_t kRed = 4, kMagenta = 5, kBrown = 6, kLightGrey = 7;
inline constexpr uint8_t kDarkGrey = 8, kLightBlue = 9, kLightGreen = 10, kLightCyan = 11;
inline constexpr uint8_t kLightRed = 12, kLightMagenta = 13, kYellow = 14, kWhite = 15;

}  // namespace kestrand::machine::colour
