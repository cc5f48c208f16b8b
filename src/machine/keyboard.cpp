// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/keyboard.h"

namespace kestrand::machine {

bool Keyboard::key_waiting() {
  host_.poll(PollKind::Keyboard);
  return !buffer_.empty();
}

std::optional<KeyStroke> Keyboard::read() {
  host_.poll(PollKind::Keyboard);
  if (buffer_.empty()) return std::nullopt;
  const KeyStroke key = buffer_.front();
  buffer_.pop_front();
  // Enhanced keyboards put E0h before the scan code of the grey keys; a typed character
  // E0h (Alt+224) comes with scan code 0 and stays a character.
  const bool extended = key.character == 0 || (key.character == 0xE0 && key.scan != 0);
  if (extended) return KeyStroke{0, key.scan};
  return key;
}

bool Keyboard::push(KeyStroke key) {
  if (buffer_.size() >= kBufferSize) {
    host_.tone(kFullBeepHz, kFullBeepTicks);
    return false;
  }
  buffer_.push_back(key);
  return true;
}

}  // namespace kestrand::machine
