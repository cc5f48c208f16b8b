// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>
#include <iostream>
#include <string>

#include "host/convert/without_screen.h"
#include "host/headless/runner.h"
#include "host/desktop/desktop_start.h"
#include "host/cli/options.h"
#include "host/window_module.h"

int main(int argc, char** argv) {
  using namespace kestrand::host;
  // A file-size limit reached, or a printer FIFO whose reader has gone, must fail that one
  // write (EFBIG, EPIPE) so the program says so and keeps the drawing, not end the process.
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
  std::string error;
  const auto options = ParseOptions(argc, argv, error);
  if (!options) {
    std::cerr << "kestrand: " << error << "\nTry 'kestrand --help' for the options.\n";
    return 1;
  }
  if (options->help) {
    std::cout << UsageText();
    return 0;
  }
  if (options->version) {
    std::cout << "kestrand " KESTRAND_VERSION "\n";
    return 0;
  }
  if (WithoutScreen(*options)) return RunWithoutScreen(*options);
  if (!EnterDesktopFolder(*options, error)) {
    std::cerr << "kestrand: " << error << "\n";
    return 1;
  }
  return options->headless ? RunHeadless(*options) : RunWindowFromModule(*options);
}
