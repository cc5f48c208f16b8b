#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/printer/printer_options.h"
#include "platform/hardware.h"

namespace kestrand::host {

// Command-line options; the program proper takes none, every option belongs to a host.
struct Options {
  bool headless = false;
  bool help = false;
  bool version = false;
  std::vector<std::pair<char, std::string>> drives;  // letter, host folder
  platform::Hardware hardware;
  PrinterOptions printer;
  // Headless runner.
  std::string script;
  std::string screenshot, text, plane1, tones;
};

// Parses argv; on a bad option returns nothing and puts the message in error.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
std::string UsageText();

}  // namespace kestrand::host
