// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/speaker.h"

namespace kestrand::machine {

void Speaker::tone(double frequency_hz, double length_ticks) {
  host_.tone(frequency_hz, length_ticks);
  if (!(length_ticks > 0)) return;
  // Measured in microseconds so that half a tick lasts half a tick, not zero or one.
  const double length_us = length_ticks * 1e6 / kTicksPerSecond;
  const uint64_t start_us = host_.now_us();
  while (static_cast<double>(host_.now_us() - start_us) < length_us) clock_.ticks();
}

}  // namespace kestrand::machine
