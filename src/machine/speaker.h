// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "machine/clock.h"
#include "machine/host.h"

namespace kestrand::machine {

// Tones block until they have sounded, as a foreground tone on a PC does.
class Speaker {
 public:
  Speaker(Host& host, Clock& clock) : host_(host), clock_(clock) {}
  void tone(double frequency_hz, double length_ticks);

 private:
  Host& host_;
  Clock& clock_;
};

}  // namespace kestrand::machine
