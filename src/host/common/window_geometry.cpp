/*
 * Keeps the window's size, and its position when known, as one line of text such as "960 720 40
 * 30" in the user's state folder. Reading checks the numbers against limits, so a damaged file may
 * yield nothing, or a size alone.
 */
#include "host/common/window_geometry.h"

#include <fstream>
#include <sstream>
#include <string>

#include "host/common/xdg_folders.h"
#include "host/printer/file_output.h"

namespace kestrand::host {

namespace {

// The window's own smallest size, and more than any desktop's screens together.
constexpr int kSmallest = 320, kLargest = 16384;
constexpr size_t kLongestFile = 256;

}  // namespace

std::filesystem::path WindowGeometryFile() { return StateHome(ProcessEnvironment()) / "kestrand" / "window"; }

std::optional<WindowGeometry> ReadWindowGeometry(const std::filesystem::path& file) {
  // A few short lines at most: anything longer is no file of ours, and is not read whole.
  std::ifstream in(file, std::ios::binary);
  // One byte over the limit is asked for: getting all 257 shows that the file is too long, without
  // reading further.
  std::string text(kLongestFile + 1, '\0');
  in.read(text.data(), std::streamsize(text.size()));
  text.resize(size_t(in.gcount()));
  if (text.size() > kLongestFile) return std::nullopt;
  std::istringstream fields(text.substr(0, text.find('\n')));
  WindowGeometry geometry;
  if (!(fields >> geometry.width >> geometry.height)) return std::nullopt;
  // The least height is 320 * 3 / 4 = 240.
  if (geometry.width < kSmallest || geometry.height < kSmallest * 3 / 4 || geometry.width > kLargest ||
      geometry.height > kLargest) {
    return std::nullopt;
  }
  int x = 0, y = 0;
  // A missing or out-of-range position drops only the position; the size still counts.
  if (fields >> x >> y && x > -kLargest && x < kLargest && y > -kLargest && y < kLargest) geometry.x = x, geometry.y = y;
  return geometry;
}

bool WriteWindowGeometry(const std::filesystem::path& file, const WindowGeometry& geometry) {
  std::error_code failure;
  std::filesystem::create_directories(file.parent_path(), failure);
  if (failure) return false;
  std::string text = std::to_string(geometry.width) + " " + std::to_string(geometry.height);
  // The position is written whole or not at all, as the reader needs both numbers.
  if (geometry.x && geometry.y) text += " " + std::to_string(*geometry.x) + " " + std::to_string(*geometry.y);
  text += "\n";
  return ReplaceFile(file, [&](int fd) { return WriteAll(fd, text.data(), text.size()); });
}

}  // namespace kestrand::host
