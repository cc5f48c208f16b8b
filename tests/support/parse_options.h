// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as main() gets it, for the option parser's tests.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "host/cli/options.h"

namespace kestrand::testing {

inline std::optional<host::Options> Parse(std::vector<std::string> args, std::string& error) {
  args.insert(args.begin(), "kestrand");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  return host::ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

}  // namespace kestrand::testing
