// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ending.h"

#include <csignal>

namespace kestrand {

namespace {

// Shells give a process killed by signal N the status 128 + N.
constexpr int kSignalExitBase = 128;

std::string SignalName(int signal) {
  if (signal == SIGTERM) return "SIGTERM";
  if (signal == SIGHUP) return "SIGHUP";
  if (signal == SIGINT) return "SIGINT";
  return "signal " + std::to_string(signal);
}

}  // namespace

Ending EndForSignal(ProgramStatus* program, int signal) {
  const int by_signal = kSignalExitBase + signal;
  // With no program or nothing unsaved, no file is written and the message stays empty.
  if (!program || !program->unsaved_changes()) return {by_signal, ""};
  const std::string by = "ended by " + SignalName(signal);
  // A returned name means the copy exists, so the signal's status stands. An empty result falls
  // through to the status for a lost drawing, which replaces 128 + N.
  if (const auto file = program->write_rescue_copy()) {
    return {by_signal, by + "; the unsaved drawing was written to " + *file};
  }
  return {kDrawingLostExitCode, by + "; the unsaved drawing could not be written and is lost"};
}

}  // namespace kestrand
