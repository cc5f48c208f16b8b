// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "machine/keyboard.h"
#include "machine/mouse.h"

namespace kestrand::host {

enum class StepKind { Key, Shift, MouseMove, Button, Wheel, Wait, Shot, Signal };

// What one script line asks of the host, in the order the host carries it out; each
// kind uses the fields named beside it.
struct Step {
  StepKind kind = StepKind::Wait;
  machine::KeyStroke key{};                                        // Key
  bool down = false;                                                // Shift, Button
  machine::MouseButtonId button = machine::MouseButtonId::Left;  // Button
  int x = 0, y = 0;                                                 // MouseMove
  int notches = 0;  // Wheel: toward the user positive
  uint64_t length_us = 0;                                           // Wait
  std::string file{};                                               // Shot
  int signal = 0;                                                   // Signal
  int line = 0;  // the script line it comes from, counted from 1
};

// A click is a press and, this much later, the release.
inline constexpr uint64_t kClickHoldUs = 10'000;

// The whole script as steps (`type` gives one key step a character, `click` a press, a
// wait and a release). A malformed line gives nothing and an error naming its number
// and text.
std::optional<std::vector<Step>> ParseScript(std::string_view text, std::string& error);

// Line `number` (from 1) of the script, leading blanks dropped; empty past the end.
std::string_view ScriptLine(std::string_view text, int number);

}  // namespace kestrand::host
