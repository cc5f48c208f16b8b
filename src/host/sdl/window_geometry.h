// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <optional>

namespace kestrand::host {

// The window's size, and its position where the desktop lets a program know it, kept
// from one start to the next.
struct WindowGeometry {
  int width = 0;
  int height = 0;
  std::optional<int> x, y;
  bool operator==(const WindowGeometry&) const = default;
};

// $XDG_STATE_HOME/kestrand/window.
std::filesystem::path WindowGeometryFile();

// Nothing for a missing or damaged file, or a size no window could sensibly have.
std::optional<WindowGeometry> ReadWindowGeometry(const std::filesystem::path& file);
// Makes the folder if need be and replaces the file whole; false on failure.
bool WriteWindowGeometry(const std::filesystem::path& file, const WindowGeometry& geometry);

}  // namespace kestrand::host
