// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/temporary_file.h"

#include <stdlib.h>
#include <unistd.h>

#include <string>

namespace kestrand::base {

bool WithTemporaryFile(const char* suffix, const FileWriter& write,
                       const std::function<bool(const std::filesystem::path&)>& use) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error) return false;
  const std::string suffix_text = suffix;
  std::string path = (folder / ("kestrand-print-XXXXXX" + suffix_text)).string();
  const int fd = ::mkstemps(path.data(), static_cast<int>(suffix_text.size()));
  if (fd < 0) return false;
  // Gone however the use ends, the program ending in the middle of it included.
  struct Unlink {
    const std::string& path;
    ~Unlink() { ::unlink(path.c_str()); }
  } const unlink_at_end{path};
  const bool written = write(fd);
  // Closed and checked: a full disk may first show itself at close.
  return ::close(fd) == 0 && written && use(path);
}

}  // namespace kestrand::base
