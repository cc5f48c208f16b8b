#pragma once
#include "platform/pc.h"

namespace kestrand {

// The devices a text-screen widget works with: the screen it writes, the keys and the
// pointer it reads, the clock of the click test.
struct Terminal {
  platform::Console& console;
  platform::Keyboard& keyboard;
  platform::Mouse& mouse;
  platform::Clock& clock;
  platform::Video& video;
  platform::Graphics& graphics;
};

inline Terminal TerminalOf(platform::Pc& pc) {
  return {pc.console, pc.keyboard, pc.mouse, pc.clock, pc.video, pc.graphics};
}

}  // namespace kestrand
