// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/cli/end_signals.h"

#include <csignal>

namespace kestrand::host {

namespace {

// Signal handlers here only leave notes in globals, which the host reads later by polling. The
// constructor clears the notes before it installs the handlers, so a signal arriving during the
// set-up is kept. The destructor puts the saved actions back before it drops the listener.
volatile std::sig_atomic_t g_ending = 0;
volatile std::sig_atomic_t g_interrupts = 0;
void (*volatile g_listener)() = nullptr;

struct sigaction g_previous_term, g_previous_hup, g_previous_int;
volatile std::sig_atomic_t g_interrupt_ends = 0;

extern "C" void OnSignal(int signal) {
  // A SIGINT that asks is counted apart and leaves g_ending alone. Otherwise the first signal
  // stays: SIGHUP after SIGTERM still reports SIGTERM.
  if (signal == SIGINT && g_interrupt_ends == 0) g_interrupts = g_interrupts + 1;
  else if (g_ending == 0) g_ending = signal;
  if (auto listener = g_listener) listener();
}

void Catch(int signal, struct sigaction& previous) {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, &previous);
}

}  // namespace

EndSignals::EndSignals(Interrupt interrupt) {
  g_ending = 0;
  g_interrupts = 0;
  g_interrupt_ends = interrupt == Interrupt::Ends;
  Catch(SIGTERM, g_previous_term);
  Catch(SIGHUP, g_previous_hup);
  Catch(SIGINT, g_previous_int);
}

EndSignals::~EndSignals() {
  sigaction(SIGTERM, &g_previous_term, nullptr);
  sigaction(SIGHUP, &g_previous_hup, nullptr);
  sigaction(SIGINT, &g_previous_int, nullptr);
  g_listener = nullptr;
}

int EndSignals::ending() { return g_ending; }

bool EndSignals::take_interrupt() {
  if (g_interrupts == 0) return false;
  g_interrupts = g_interrupts - 1;
  return true;
}

void EndSignals::set_listener(void (*listener)()) { g_listener = listener; }

}  // namespace kestrand::host
