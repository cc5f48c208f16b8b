// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string_view>

namespace kestrand::host {

// Modifier flags as the page reports them with every key event.
namespace page_modifier {
inline constexpr uint32_t kLeftShift = 1, kRightShift = 2, kCtrl = 4, kAlt = 8, kNumLock = 16;
// The key's printable character was made with AltGr (the browser's AltGraph state, or
// Ctrl+Alt as Windows reports it); or with a Mac's Option, which is Alt as well.
inline constexpr uint32_t kAltGraph = 32, kOption = 64;
}

// A browser key, named by its DOM `code`, in the desktop window's key vocabulary, so
// that both hosts give the program the same keystrokes for the same keys. `key_letter`
// is the letter the layout puts there (0 when it types none).
SDL_Keysym PageKeysym(std::string_view code, char key_letter, uint32_t modifiers);
// The page's modifier flags as SDL's.
uint16_t PageKeyModifiers(uint32_t modifiers);

}  // namespace kestrand::host
