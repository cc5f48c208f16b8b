#include "host/window_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "host/sdl/window_host.h"

namespace kestrand::host {

namespace {

// Beside the executable in a build folder, else where an install puts it: lib/kestrand
// beside the bin folder holding the executable, so a moved prefix still finds it.
std::filesystem::path ModulePath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path folder = error ? std::filesystem::path(".") : self.parent_path();
  const std::filesystem::path beside = folder / kWindowModule;
  if (std::filesystem::exists(beside, error)) return beside;
  return folder.parent_path() / "lib" / "kestrand" / kWindowModule;
}

}  // namespace

int RunWindowFromModule(const Options& options) {
  const std::filesystem::path path = ModulePath();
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
