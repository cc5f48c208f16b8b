#include "app/ending.h"

#include <csignal>

namespace kestrand {

namespace {

std::string SignalName(int signal) {
  if (signal == SIGTERM) return "SIGTERM";
  if (signal == SIGHUP) return "SIGHUP";
  if (signal == SIGINT) return "SIGINT";
  return "signal " + std::to_string(signal);
}

}  // namespace

Ending EndForSignal(ProgramStatus* program, int signal) {
  if (!program || !program->unsaved_changes()) return {};
  const std::string by = "ended by " + SignalName(signal);
  if (const auto file = program->write_rescue_copy()) {
    return {0, by + "; the unsaved drawing was written to " + *file};
  }
  return {1, by + "; the unsaved drawing could not be written and is lost"};
}

}  // namespace kestrand
