/*
 * Builds a path in the running program's own folder by reading the link Linux keeps to its
 * executable.
 */
#include "host/printer/beside_executable.h"

#include <system_error>

namespace kestrand::host {

std::filesystem::path BesideExecutable(const char* name) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::path(".") : self.parent_path()) / name;
}

}  // namespace kestrand::host
