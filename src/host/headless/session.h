// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/kestrand.h"
#include "host/headless/virtual_host.h"
#include "host/cli/options.h"
#include "machine/pc.h"

namespace kestrand::host {

// What a script run leaves: the exit status (0 done, 1 bad drive or output file, 2 bad
// script line, 3 stalled, still running after 24 virtual hours), its message, the tones, and the
// machine as the program left it, for tests to inspect.
struct ScriptRun {
  int exit_code = 0;
  std::string message;
  std::vector<Tone> tones;
  std::unique_ptr<VirtualClockHost> host;
  std::unique_ptr<machine::Pc> pc;  // after host: it holds a reference to it
};

using ProgramEntry = std::function<void(machine::Pc&)>;

// Runs a program (the real one unless a test gives its own) against script text on a
// virtual clock, with the drives, hardware and output files of the options. SIGTERM and
// SIGHUP end the run, the real program writing a rescue copy of unsaved changes first.
ScriptRun RunScript(const std::string& script_text, const Options& options, const ProgramEntry& program = {});

}  // namespace kestrand::host
