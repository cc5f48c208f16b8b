/*
 * Tries the numbers in rising order and returns the first free name; it creates no file, so the
 * name stays free until the caller writes one.
 */
#include "host/sdl/screenshot_name.h"

#include <cstdio>

namespace kestrand::host {

std::optional<std::filesystem::path> NextScreenshotPath(const std::filesystem::path& folder) {
  for (int number = 1; number <= 9999; ++number) {
    char name[32];
    std::snprintf(name, sizeof name, "kestrand-%04d.png", number);
    std::filesystem::path path = folder / name;
    // With an error code passed, a failed look-up does not throw.
    std::error_code error;
    // A broken link still takes the name.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return path;
  }
  return std::nullopt;
}

}  // namespace kestrand::host
