// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/clock.h"

namespace kestrand::machine {

uint32_t Clock::ticks() {
  host_.poll(PollKind::Clock);
  // The timer chip runs at 1193182 Hz and the BIOS counts every 65536th cycle. Exact
  // integer arithmetic keeps the count the same on every host.
  const unsigned __int128 cycles = static_cast<unsigned __int128>(host_.now_us()) * 1193182u;
  return static_cast<uint32_t>(cycles / (65536u * 1000000ull));
}

}  // namespace kestrand::machine
