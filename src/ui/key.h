// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>

#include "machine/keyboard.h"
#include "machine/scan_codes.h"

namespace kestrand {

// A key as the editor and every widget see it: a key that yields one character is that
// character's code, an extended key is minus its scan code (Left arrow -75, F1 -59).
class Key {
 public:
  constexpr Key() = default;
  static constexpr Key Character(uint8_t character) { return Key(character); }
  static constexpr Key Extended(uint8_t scan) { return Key(int16_t(-scan)); }
  static constexpr Key Of(machine::KeyStroke stroke) {
    return stroke.character == 0 ? Extended(stroke.scan) : Character(stroke.character);
  }

  constexpr int16_t code() const { return code_; }
  constexpr bool is_character() const { return code_ > 0; }
  constexpr uint8_t character() const { return uint8_t(code_); }
  // The editor and the menus compare letters upper-cased.
  constexpr Key upper_case() const {
    return code_ >= 'a' && code_ <= 'z' ? Key(int16_t(code_ - 'a' + 'A')) : *this;
  }
  constexpr bool operator==(const Key&) const = default;

 private:
  constexpr explicit Key(int16_t code) : code_(code) {}
  int16_t code_ = 0;
};

namespace keys {
inline constexpr Key kBackspace = Key::Character(8), kTab = Key::Character(9);
inline constexpr Key kEnter = Key::Character(13), kEsc = Key::Character(27);
inline constexpr Key kShiftTab = Key::Extended(machine::scan::kTab);
inline constexpr Key kHome = Key::Extended(machine::scan::kHome), kUp = Key::Extended(machine::scan::kUp);
inline constexpr Key kPgUp = Key::Extended(machine::scan::kPgUp), kLeft = Key::Extended(machine::scan::kLeft);
inline constexpr Key kRight = Key::Extended(machine::scan::kRight), kEnd = Key::Extended(machine::scan::kEnd);
inline constexpr Key kDown = Key::Extended(machine::scan::kDown), kPgDn = Key::Extended(machine::scan::kPgDn);
inline constexpr Key kIns = Key::Extended(machine::scan::kIns), kDel = Key::Extended(machine::scan::kDel);
inline constexpr Key kF1 = Key::Extended(machine::scan::kF1);
constexpr Key Alt(char upper_case_letter) { return Key::Extended(machine::scan::Letter(upper_case_letter)); }
}  // namespace keys

// The next key, if one is waiting.
std::optional<Key> ReadKey(machine::Keyboard& keyboard);
// Polls the keyboard until a key arrives.
Key WaitForKey(machine::Keyboard& keyboard);

}  // namespace kestrand
