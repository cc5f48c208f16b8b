// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string_view>

#include "machine/keyboard.h"

namespace kestrand::host {

// The keystroke a PC keyboard's BIOS buffers for a key name of the script ("Enter",
// "F5", "Alt-X", "Ctrl-C", ...); names are matched without regard to case.
std::optional<machine::KeyStroke> KeyFromName(std::string_view name);

// The keystroke that types one character: printable ASCII with the scan code of its key
// on a US keyboard; other code page 437 characters as Alt and the keypad type them
// (scan code 0). Nothing for a character the keyboard cannot type.
std::optional<machine::KeyStroke> KeyFromCharacter(char32_t character);

}  // namespace kestrand::host
