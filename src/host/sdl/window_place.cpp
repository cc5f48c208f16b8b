// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/window_place.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace kestrand::host {

namespace {

constexpr int kFirstWidth = 640, kFirstHeight = 480;
// Steps past this are more than any screen holds.
constexpr int kMostSteps = 64;

bool Holds(const DesktopRect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

// A window is on a monitor when its middle is, and its top edge too, so the title bar
// can be reached to move it.
bool OnAMonitor(const std::vector<DesktopRect>& monitors, int x, int y, int w, int h) {
  return std::any_of(monitors.begin(), monitors.end(),
                     [&](const DesktopRect& m) { return Holds(m, x + w / 2, y + h / 2) && Holds(m, x + w / 2, y); });
}

std::optional<double> Number(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  return value;
}

}  // namespace

DesktopRect FirstWindowSize(const Desktop& desktop, FrameSize frame) {
  const double scale = std::max(1.0, desktop.scale);
  DesktopRect size{0, 0, int(kFirstWidth * scale), int(kFirstHeight * scale)};
  for (int half_steps = 3; half_steps <= kMostSteps; ++half_steps) {
    const int w = int(kFirstWidth * scale * half_steps / 2), h = int(kFirstHeight * scale * half_steps / 2);
    if (w + frame.w > desktop.work_area.w || h + frame.h > desktop.work_area.h) break;
    size.w = w, size.h = h;
  }
  return size;
}

WindowPlace PlaceWindow(const std::optional<WindowGeometry>& kept, const Desktop& desktop, FrameSize frame) {
  const DesktopRect& work = desktop.work_area;
  const bool fits = kept && kept->width + frame.w <= work.w && kept->height + frame.h <= work.h;
  if (fits && kept->x && kept->y &&
      OnAMonitor(desktop.monitors, *kept->x, *kept->y, kept->width + frame.w, kept->height + frame.h)) {
    return {kept->width, kept->height, *kept->x, *kept->y};
  }
  // A size kept without its place (from a desktop that tells none) is kept all the same.
  const bool size_only = fits && !kept->x;
  const DesktopRect size = size_only ? DesktopRect{0, 0, kept->width, kept->height} : FirstWindowSize(desktop, frame);
  return {size.w, size.h, work.x + (work.w - size.w - frame.w) / 2, work.y + (work.h - size.h - frame.h) / 2};
}

double ScreenScale(const std::optional<std::string>& x_resources, const std::optional<std::string>& gdk_scale) {
  double scale = 1;
  if (x_resources) {
    constexpr std::string_view kDpi = "Xft.dpi:";
    std::string_view rest(*x_resources);
    for (size_t at = 0; at < rest.size();) {
      const size_t end = std::min(rest.find('\n', at), rest.size());
      const std::string_view line = rest.substr(at, end - at);
      if (line.starts_with(kDpi)) {
        if (const auto dpi = Number(line.substr(kDpi.size())); dpi && *dpi > 0) scale = std::max(scale, *dpi / 96);
      }
      at = end + 1;
    }
  }
  if (gdk_scale) {
    if (const auto factor = Number(*gdk_scale); factor && *factor > 0) scale = std::max(scale, *factor);
  }
  // An absurd value is nobody's screen.
  return std::min(scale, 8.0);
}

}  // namespace kestrand::host
