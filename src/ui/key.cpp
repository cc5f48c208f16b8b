/*
 * Turns keyboard strokes into Key values; one function may return nothing, the other repeats it
 * until a key arrives.
 */
#include "ui/key.h"

namespace kestrand {

std::optional<Key> ReadKey(platform::Keyboard& keyboard) {
  const std::optional<platform::KeyStroke> stroke = keyboard.read();
  if (!stroke) return std::nullopt;
  return Key::Of(*stroke);
}

Key WaitForKey(platform::Keyboard& keyboard) {
  for (;;) {
    if (const std::optional<Key> key = ReadKey(keyboard)) return *key;
  }
}

}  // namespace kestrand
