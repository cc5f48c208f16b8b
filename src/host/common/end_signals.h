#pragma once

namespace kestrand::host {

// SIGTERM and SIGHUP (a logout, a shutdown, the terminal closing) and, for the window,
// SIGINT, caught while the object lives so that the host ends the program in good order
// at its next poll instead of dying with the drawing. One at a time.
class EndSignals {
 public:
  explicit EndSignals(bool catch_interrupt);
  ~EndSignals();
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

  // SIGTERM or SIGHUP once one has come, else 0.
  static int ending();
  // True once for each SIGINT that has come.
  static bool take_interrupt();
  // Called from the signal handler after it has noted the signal, so it must be
  // async-signal-safe; for a host blocked where no poll comes.
  static void set_listener(void (*listener)());
};

}  // namespace kestrand::host
