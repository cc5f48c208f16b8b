// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "machine/pc.h"

namespace kestrand {

// The devices a text-screen widget works with: the screen it writes, the keys and the
// pointer it reads, the clock of the click test.
struct Terminal {
  machine::Console& console;
  machine::Keyboard& keyboard;
  machine::Mouse& mouse;
  machine::Clock& clock;
  machine::Video& video;
  machine::Graphics& graphics;
};

inline Terminal TerminalOf(machine::Pc& pc) {
  return {pc.console, pc.keyboard, pc.mouse, pc.clock, pc.video, pc.graphics};
}

}  // namespace kestrand
