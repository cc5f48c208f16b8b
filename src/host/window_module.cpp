// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/window_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "base/beside_executable.h"
#include "host/sdl/window_host.h"

namespace kestrand::host {

int RunWindowFromModule(const Options& options) {
  const std::filesystem::path path = base::BesideExecutable(kWindowModule);
  // Bound at once, so a module that does not fit this executable fails here, not mid-run.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    std::cerr << "kestrand: cannot open the window (" << dlerror() << "); use --headless to run without it\n";
    return 1;
  }
  const auto entry = reinterpret_cast<WindowEntry>(dlsym(module, kWindowEntry));
  if (entry == nullptr) {
    std::cerr << "kestrand: cannot open the window (" << path.string() << " has no " << kWindowEntry
              << "); use --headless to run without it\n";
    return 1;
  }
  // The module stays loaded to the end: objects it made may outlive the call.
  return entry(&options);
}

}  // namespace kestrand::host
