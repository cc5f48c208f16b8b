// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/beside_executable.h"

#include <system_error>

namespace kestrand::base {

std::filesystem::path BesideExecutable(const char* name) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path folder = error ? std::filesystem::path(".") : self.parent_path();
  const std::filesystem::path beside = folder / name;
  if (error || std::filesystem::exists(beside, error)) return beside;
  // Installed: bin/kestrand finds its modules in the library folder of the same prefix,
  // wherever the prefix was moved.
  return folder.parent_path() / KESTRAND_MODULE_DIR / name;
}

}  // namespace kestrand::base
