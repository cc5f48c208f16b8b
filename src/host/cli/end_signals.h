// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kestrand::host {

// What Ctrl-C in the terminal means: the window asks as its close button does; a run
// without a window has no one to ask, so it ends as SIGTERM ends it.
enum class Interrupt { Asks, Ends };

// SIGTERM, SIGHUP (a logout, a shutdown, the terminal closing) and SIGINT, caught while
// the object lives so that the host ends the program in good order at its next poll
// instead of dying with the drawing. One at a time.
class EndSignals {
 public:
  explicit EndSignals(Interrupt interrupt);
  ~EndSignals();
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

  // The signal that ends the run once one has come, else 0.
  static int ending();
  // True once for each SIGINT that has come to ask.
  static bool take_interrupt();
  // Called from the signal handler after it has noted the signal, so it must be
  // async-signal-safe; for a host blocked where no poll comes.
  static void set_listener(void (*listener)());
};

}  // namespace kestrand::host
