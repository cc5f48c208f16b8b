// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/window_geometry.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "base/file_writer.h"
#include "base/whole_file.h"
#include "host/desktop/xdg_folders.h"

namespace kestrand::host {

namespace {

// The window's own smallest size, and more than any desktop's screens together.
constexpr int kSmallest = 320, kLargest = 16384;
constexpr size_t kLongestFile = 256;

}  // namespace

std::filesystem::path WindowGeometryFile() { return StateHome(ProcessEnvironment()) / "kestrand" / "window"; }

std::optional<WindowGeometry> ReadWindowGeometry(const std::filesystem::path& file) {
  // A few short lines at most: anything longer is no file of ours, and is not read whole;
  // anything but a regular file is not read at all.
  std::vector<uint8_t> bytes;
  if (!base::ReadRegularFile(file, kLongestFile + 1, 0, bytes).empty() || bytes.size() > kLongestFile) return std::nullopt;
  const std::string text(bytes.begin(), bytes.end());
  std::istringstream fields(text.substr(0, text.find('\n')));
  WindowGeometry geometry;
  if (!(fields >> geometry.width >> geometry.height)) return std::nullopt;
  if (geometry.width < kSmallest || geometry.height < kSmallest * 3 / 4 || geometry.width > kLargest ||
      geometry.height > kLargest) {
    return std::nullopt;
  }
  int x = 0, y = 0;
  if (fields >> x >> y && x > -kLargest && x < kLargest && y > -kLargest && y < kLargest) geometry.x = x, geometry.y = y;
  return geometry;
}

bool WriteWindowGeometry(const std::filesystem::path& file, const WindowGeometry& geometry) {
  std::error_code failure;
  std::filesystem::create_directories(file.parent_path(), failure);
  if (failure) return false;
  std::string text = std::to_string(geometry.width) + " " + std::to_string(geometry.height);
  if (geometry.x && geometry.y) text += " " + std::to_string(*geometry.x) + " " + std::to_string(*geometry.y);
  text += "\n";
  return base::WriteFile(file, [&](int fd) { return base::WriteAll(fd, text.data(), text.size()); }).ok();
}

}  // namespace kestrand::host
