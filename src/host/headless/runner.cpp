// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/headless/runner.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "base/quoted.h"
#include "host/headless/session.h"

namespace kestrand::host {

// Reads the whole script into memory, lets RunScript play it, and prints the message it gives, if
// there is one, under the script's name. A script that cannot be read ends with 1 before RunScript
// is called.
int RunHeadless(const Options& options) {
  std::error_code failure;
  // Linux opens a folder for reading and fails only at the read, so a folder is asked for first.
  if (std::filesystem::is_directory(options.script, failure)) {
    std::cerr << "kestrand: the script " << base::Quoted(options.script) << " is a folder, not a file\n";
    return 1;
  }
  std::ifstream in(options.script, std::ios::binary);
  std::ostringstream text;
  if (in.is_open()) text << in.rdbuf();
  if (!in.is_open() || in.bad()) {
    std::cerr << "kestrand: cannot read script " << base::Quoted(options.script) << "\n";
    return 1;
  }
  const ScriptRun run = RunScript(text.str(), options);
  if (!run.message.empty()) std::cerr << "kestrand: " << base::Quoted(options.script) << ": " << run.message << "\n";
  return run.exit_code;
}

}  // namespace kestrand::host
