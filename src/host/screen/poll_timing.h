// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "machine/host.h"

namespace kestrand::host {

// A press stays down until the program has read the mouse this often (once for each
// button it tests, and once more), or until this long has passed: the program reads the
// buttons in a polling loop, and a click shorter than one round of it would go unseen.
constexpr int kPressSeenPolls = 3;
constexpr uint64_t kLongestPressHoldUs = 250'000;

// The longest sleep in one poll. Long in a keyboard poll: every loop that waits for the
// user reads the keyboard, and input wakes the host at once. Short while the program
// watches the clock, so its timed waits end on time. Shortest in a mouse poll: the program
// reads the mouse on its way through a click or a drag as well as while it waits, and a
// long sleep there would hold up each read of the buttons or the position after the click
// test.
constexpr uint64_t kKeyboardSleepUs = 100'000;
constexpr uint64_t kClockSleepUs = 10'000;
constexpr uint64_t kMouseSleepUs = 1'000;

inline uint64_t LongestSleepUs(machine::PollKind kind) {
  switch (kind) {
    case machine::PollKind::Keyboard: return kKeyboardSleepUs;
    case machine::PollKind::Clock: return kClockSleepUs;
    case machine::PollKind::Mouse: return kMouseSleepUs;
  }
  return kMouseSleepUs;
}

}  // namespace kestrand::host
