// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "machine/keyboard.h"

namespace kestrand::host {

// What one key press gives the BIOS: a keystroke at once, the character that the
// desktop's layout makes of it (a text event follows), or nothing at all.
struct KeyPress {
  enum class Kind { Nothing, Stroke, Text };
  Kind kind = Kind::Nothing;
  machine::KeyStroke stroke{};
};

// `makes_character`: the key is pressed with a modifier that makes characters on this
// layout (AltGr, the Ctrl+Alt a Windows browser reports for it, a Mac's Option while the
// program reads text), so Alt and Ctrl are no commands: the key is its character.
KeyPress MapKeyDown(const SDL_Keysym& key, bool makes_character = false);

// The keystrokes for a text event: characters outside code page 437 are dropped.
std::vector<machine::KeyStroke> MapText(std::string_view utf8);

// The shift-flag byte for SDL's modifier state.
uint8_t ShiftFlags(uint16_t sdl_mod);

// The modifiers left once those that make characters are taken away.
uint16_t WithoutCharacterShift(uint16_t sdl_mod);

}  // namespace kestrand::host
