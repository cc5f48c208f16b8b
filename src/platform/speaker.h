#pragma once
#include "platform/clock.h"
#include "platform/host.h"

namespace kestrand::platform {

// Tones block until they have sounded, as a foreground tone on a PC does.
class Speaker {
 public:
  Speaker(Host& host, Clock& clock) : host_(host), clock_(clock) {}
  void tone(double frequency_hz, double length_ticks);

 private:
  Host& host_;
  Clock& clock_;
};

}  // namespace kestrand::platform
