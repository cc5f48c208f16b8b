// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace kestrand::machine {

// What a host is asked about when the program polls.
enum class PollKind { Keyboard, Mouse, Clock };

// Thrown out of Host::poll when the host ends the run (script used up, window closed).
struct PowerOff {
  int exit_code = 0;
};

// The one door between the emulated PC and the world. The PC never reads a real clock,
// never opens a window and never plays sound except through this.
class Host {
 public:
  virtual ~Host() = default;
  // The program is waiting on a device. The host delivers pending input through the
  // devices' input entry points and lets time pass; it may throw PowerOff.
  virtual void poll(PollKind kind) = 0;
  // Time since power-on, in microseconds; never goes backwards.
  virtual uint64_t now_us() const = 0;
  // A speaker tone has started; the speaker itself waits for it to end.
  virtual void tone(double frequency_hz, double length_ticks) = 0;
};

}  // namespace kestrand::machine
