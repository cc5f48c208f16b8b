// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/web/page_keys.h"

#include <array>
#include <utility>

namespace kestrand::host {

namespace {

// The keys with a name of their own; letters, top-row digits and F1-F12 follow a pattern.
constexpr std::array<std::pair<std::string_view, SDL_Scancode>, 38> kNamedKeys = {{
    {"Enter", SDL_SCANCODE_RETURN}, {"NumpadEnter", SDL_SCANCODE_KP_ENTER},
    {"Escape", SDL_SCANCODE_ESCAPE}, {"Backspace", SDL_SCANCODE_BACKSPACE},
    {"Tab", SDL_SCANCODE_TAB}, {"Space", SDL_SCANCODE_SPACE},
    {"ArrowUp", SDL_SCANCODE_UP}, {"ArrowDown", SDL_SCANCODE_DOWN},
    {"ArrowLeft", SDL_SCANCODE_LEFT}, {"ArrowRight", SDL_SCANCODE_RIGHT},
    {"Home", SDL_SCANCODE_HOME}, {"End", SDL_SCANCODE_END},
    {"PageUp", SDL_SCANCODE_PAGEUP}, {"PageDown", SDL_SCANCODE_PAGEDOWN},
    {"Insert", SDL_SCANCODE_INSERT}, {"Delete", SDL_SCANCODE_DELETE},
    {"Minus", SDL_SCANCODE_MINUS}, {"Equal", SDL_SCANCODE_EQUALS},
    {"Numpad0", SDL_SCANCODE_KP_0}, {"Numpad1", SDL_SCANCODE_KP_1},
    {"Numpad2", SDL_SCANCODE_KP_2}, {"Numpad3", SDL_SCANCODE_KP_3},
    {"Numpad4", SDL_SCANCODE_KP_4}, {"Numpad5", SDL_SCANCODE_KP_5},
    {"Numpad6", SDL_SCANCODE_KP_6}, {"Numpad7", SDL_SCANCODE_KP_7},
    {"Numpad8", SDL_SCANCODE_KP_8}, {"Numpad9", SDL_SCANCODE_KP_9},
    {"NumpadDecimal", SDL_SCANCODE_KP_PERIOD}, {"NumpadDivide", SDL_SCANCODE_KP_DIVIDE},
    {"NumpadMultiply", SDL_SCANCODE_KP_MULTIPLY}, {"NumpadSubtract", SDL_SCANCODE_KP_MINUS},
    {"NumpadAdd", SDL_SCANCODE_KP_PLUS}, {"BracketLeft", SDL_SCANCODE_LEFTBRACKET},
    {"BracketRight", SDL_SCANCODE_RIGHTBRACKET}, {"Semicolon", SDL_SCANCODE_SEMICOLON},
    {"Comma", SDL_SCANCODE_COMMA}, {"Period", SDL_SCANCODE_PERIOD},
}};

// Tries the table of names first, then the three patterns, whose length checks keep longer codes
// with the same beginning from matching. A code that fits nowhere gives SDL_SCANCODE_UNKNOWN.
SDL_Scancode ScancodeOf(std::string_view code) {
  for (const auto& [name, scancode] : kNamedKeys) {
    if (name == code) return scancode;
  }
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
    // SDL numbers the letters in alphabetical order: KeyC is 2 past A, so it becomes
    // SDL_SCANCODE_C.
    return SDL_Scancode(SDL_SCANCODE_A + (code[3] - 'A'));
  }
  if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9') {
    // SDL puts 0 after 9, not before 1, so it needs a case of its own; Digit5 is SDL_SCANCODE_1
    // plus 4.
    return code[5] == '0' ? SDL_SCANCODE_0 : SDL_Scancode(SDL_SCANCODE_1 + (code[5] - '1'));
  }
  // F12 gives 12 and so SDL_SCANCODE_F1 plus 11. A bare F leaves the number at 0, and F13 is past
  // the range, so both fall through to unknown.
  if (code.starts_with("F") && code.size() <= 3) {
    int number = 0;
    for (const char digit : code.substr(1)) {
      if (digit < '0' || digit > '9') return SDL_SCANCODE_UNKNOWN;
      number = number * 10 + (digit - '0');
    }
    if (number >= 1 && number <= 12) return SDL_Scancode(SDL_SCANCODE_F1 + (number - 1));
  }
  return SDL_SCANCODE_UNKNOWN;
}

}  // namespace

// The page reports Ctrl and Alt without a side, so they become SDL's left ones. AltGraph and
// Option have no flag here; WebHost::key_down reads them from the page's own flags.
uint16_t PageKeyModifiers(uint32_t modifiers) {
  namespace mod = page_modifier;
  uint16_t flags = 0;
  if (modifiers & mod::kLeftShift) flags |= KMOD_LSHIFT;
  if (modifiers & mod::kRightShift) flags |= KMOD_RSHIFT;
  if (modifiers & mod::kCtrl) flags |= KMOD_LCTRL;
  if (modifiers & mod::kAlt) flags |= KMOD_LALT;
  if (modifiers & mod::kNumLock) flags |= KMOD_NUM;
  return flags;
}

// The scancode follows the key's place and the keycode its letter, so they may differ: on a French
// layout KeyQ with the letter a gives SDL_SCANCODE_Q and the keycode for a.
SDL_Keysym PageKeysym(std::string_view code, char key_letter, uint32_t modifiers) {
  SDL_Keysym sym{};
  sym.scancode = ScancodeOf(code);
  // SDL's letter keycodes are the lower-case ASCII values. Anything else, capitals included,
  // leaves the keycode at 0, which is why WebHost::key_down lowers capitals first.
  if (key_letter >= 'a' && key_letter <= 'z') sym.sym = SDL_Keycode(key_letter);
  sym.mod = PageKeyModifiers(modifiers);
  return sym;
}

}  // namespace kestrand::host
