// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "app/kestrand.h"

namespace kestrand {

// How a run ends when the desktop or the terminal ends the program (SIGTERM, SIGHUP).
struct Ending {
  int exit_code = 0;
  std::string message;  // for standard error; empty when there was nothing to say
};

// The status when a drawing with unsaved changes could not be rescued: apart from every
// other status of both hosts, so a script or service manager can tell that case.
inline constexpr int kDrawingLostExitCode = 4;

// Ends the program at once, first writing a rescue copy of a drawing with unsaved
// changes. Status 128 + the signal, as shells report a death by signal, when nothing was
// lost (143 for SIGTERM, 129 for SIGHUP); kDrawingLostExitCode when the copy could not be
// written.
Ending EndForSignal(ProgramStatus* program, int signal);

}  // namespace kestrand
