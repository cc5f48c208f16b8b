// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <optional>

namespace kestrand::host {

// One input event as the page queued it, in the order the browser gave them.
struct PageEvent {
  enum class Kind { KeyDown = 1, KeyUp = 2, Move = 3, Press = 4, Release = 5 };
  Kind kind = Kind::Move;
  // Keys: the DOM `code` (the key's place), the character it types when it types one
  // alone (else 0), and the modifier flags of page_keys.h. Kinds are numbered as page.js
  // queues them.
  std::array<char, 24> code{};
  char32_t character = 0;
  uint32_t modifiers = 0;
  // Mouse: the place in picture pixels (640 x 350), the button (0 left, 1 middle, 2 right).
  double x = 0, y = 0;
  int button = 0;
};

// The oldest event the page holds, taken off its queue.
std::optional<PageEvent> TakePageEvent();

}  // namespace kestrand::host
