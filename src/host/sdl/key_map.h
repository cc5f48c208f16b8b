#pragma once
#include <SDL.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace kestrand::host {

// What one key press gives the BIOS: a keystroke at once, the character that the
// desktop's layout makes of it (a text event follows), or nothing at all.
struct KeyPress {
  enum class Kind { Nothing, Stroke, Text };
  Kind kind = Kind::Nothing;
  platform::KeyStroke stroke{};
};

KeyPress MapKeyDown(const SDL_Keysym& key);

// The keystrokes for a text event: characters outside code page 437 are dropped.
std::vector<platform::KeyStroke> MapText(std::string_view utf8);

// The shift-flag byte for SDL's modifier state.
uint8_t ShiftFlags(uint16_t sdl_mod);

}  // namespace kestrand::host
