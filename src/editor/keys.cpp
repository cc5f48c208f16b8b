/*
 * Turns the keyboard's key strings into numeric codes, and waits for a key by polling until the
 * string is not empty.
 */
#include "editor/keys.h"

#include <cctype>

namespace kestrand {

int16_t KeyCodeOf(const std::string& key, bool upper_case) {
  if (key.empty()) return 0;
  // A zero byte followed by scan code 59 gives -59; a lone zero byte falls through and gives 0.
  if (key.size() >= 2 && key[0] == '\0') return static_cast<int16_t>(-static_cast<uint8_t>(key[1]));
  auto c = static_cast<uint8_t>(key[0]);
  if (upper_case && c >= 'a' && c <= 'z') c = static_cast<uint8_t>(c - 'a' + 'A');
  return c;
}

std::string WaitForKey(Program& p) {
  for (;;) {
    std::string key = p.pc.keyboard.read();
    if (!key.empty()) return key;
  }
}

}  // namespace kestrand
