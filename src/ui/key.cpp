// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/key.h"

namespace kestrand {

// Turns raw key strokes into Key values: ReadKey returns at once, empty when there is no stroke,
// and WaitForKey repeats it until one comes.
std::optional<Key> ReadKey(machine::Keyboard& keyboard) {
  const std::optional<machine::KeyStroke> stroke = keyboard.read();
  if (!stroke) return std::nullopt;
  return Key::Of(*stroke);
}

Key WaitForKey(machine::Keyboard& keyboard) {
  for (;;) {
    if (const std::optional<Key> key = ReadKey(keyboard)) return *key;
  }
}

}  // namespace kestrand
