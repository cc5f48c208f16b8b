// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>

// Scan codes of a US PC keyboard as the BIOS buffers them.
namespace kestrand::machine::scan {

inline constexpr uint8_t kEsc = 0x01;
inline constexpr uint8_t kBackspace = 0x0E;
inline constexpr uint8_t kTab = 0x0F;  // alone with character 0 it is Shift-Tab
inline constexpr uint8_t kEnter = 0x1C;
inline constexpr uint8_t kSpace = 0x39;
inline constexpr uint8_t kF1 = 0x3B;  // F1 to F10 run on from here
inline constexpr uint8_t kF10 = 0x44;
inline constexpr uint8_t kF11 = 0x85, kF12 = 0x86;
inline constexpr uint8_t kHome = 0x47, kUp = 0x48, kPgUp = 0x49;
inline constexpr uint8_t kLeft = 0x4B, kKeypadCentre = 0x4C, kRight = 0x4D;
inline constexpr uint8_t kEnd = 0x4F, kDown = 0x50, kPgDn = 0x51;
inline constexpr uint8_t kIns = 0x52, kDel = 0x53;
// Alt with the top-row keys: 1 to 9 run on from kAlt1, then 0, minus and equals.
inline constexpr uint8_t kAlt1 = 0x78, kAlt0 = 0x81, kAltMinus = 0x82, kAltEquals = 0x83;

// The letter keys A to Z; with Alt the BIOS gives character 0 and this scan code.
inline constexpr std::array<uint8_t, 26> kLetters = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
};
constexpr uint8_t Letter(char upper_case_letter) { return kLetters[size_t(upper_case_letter - 'A')]; }

}  // namespace kestrand::machine::scan
