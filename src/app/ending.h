#pragma once
#include <string>

#include "app/kestrand.h"

namespace kestrand {

// How a run ends when the desktop or the terminal ends the program (SIGTERM, SIGHUP).
struct Ending {
  int exit_code = 0;
  std::string message;  // for standard error; empty when there was nothing to say
};

// Ends the program at once, first writing a rescue copy of a drawing with unsaved
// changes. Status 0 when nothing was lost, 1 when the copy could not be written.
Ending EndForSignal(ProgramStatus* program, int signal);

}  // namespace kestrand
