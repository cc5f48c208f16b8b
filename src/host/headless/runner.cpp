#include "host/headless/runner.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "host/headless/session.h"

namespace kestrand::host {

int RunHeadless(const Options& options) {
  std::ifstream in(options.script, std::ios::binary);
  std::ostringstream text;
  if (in.is_open()) text << in.rdbuf();
  if (!in.is_open() || in.bad()) {
    std::cerr << "kestrand: cannot read script \"" << options.script << "\"\n";
    return 1;
  }
  const ScriptRun run = RunScript(text.str(), options);
  if (!run.message.empty()) std::cerr << "kestrand: " << options.script << ": " << run.message << "\n";
  return run.exit_code;
}

}  // namespace kestrand::host
