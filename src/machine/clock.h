// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "machine/host.h"

namespace kestrand::machine {

inline constexpr double kTicksPerSecond = 1193182.0 / 65536.0;  // about 18.2

// BIOS time-of-day counter, derived from the host's clock.
class Clock {
 public:
  explicit Clock(Host& host) : host_(host) {}
  // Ticks since power-on (polls the host first).
  uint32_t ticks();

 private:
  Host& host_;
};

}  // namespace kestrand::machine
