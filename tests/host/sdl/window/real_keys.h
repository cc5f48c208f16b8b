// SPDX-License-Identifier: GPL-3.0-or-later
// Key presses sent through the XTest extension by the keyboard's own key codes, as a
// hand on that key gives them: xdotool would map a spare key code to the keysym it is
// asked for, which no layout's AltGr ever sees.
#pragma once
#include <string>
#include <vector>

namespace kestrand::testing {

// Evdev key codes of a PC keyboard, as the X server numbers them.
namespace key_code {
inline constexpr unsigned kRightAlt = 108;
}

struct RealKey {
  unsigned code;
  bool down;
};

// Sends the presses and releases in order; false when libXtst or the display cannot be had.
bool PressRealKeys(const std::string& display, const std::vector<RealKey>& keys);

// The key pressed and let go while `modifier` is held.
std::vector<RealKey> WithHeld(unsigned modifier, const std::vector<unsigned>& codes);

}  // namespace kestrand::testing
