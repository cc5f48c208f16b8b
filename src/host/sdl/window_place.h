// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "host/sdl/window_geometry.h"

namespace kestrand::host {

// A rectangle of the desktop in its pixels: a monitor, a work area, a window.
struct DesktopRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const DesktopRect&) const = default;
};

// What a window manager's frame adds around the window's inside.
struct FrameSize {
  int w = 0, h = 0;
};

// Room for a title bar and borders, where the window manager tells nothing of its frame
// before the window is mapped.
inline constexpr FrameSize kFrameAllowance{10, 40};

// The desktop a window opens on: its monitors, the work area of the one it opens on (the
// monitor less its panels) and the screen's scale (2 on a HiDPI screen).
struct Desktop {
  std::vector<DesktopRect> monitors;
  DesktopRect work_area;
  double scale = 1;
};

// The first start's inside size: the largest of 640 x 480, 960 x 720, 1280 x 960, ...
// (counted in the screen's scale) that fits the work area with its frame; the first
// step when none does.
DesktopRect FirstWindowSize(const Desktop& desktop, FrameSize frame);

// Where the window opens and how large: the kept geometry when it is on a monitor and
// fits the work area, else the first start's size centred on the work area. x and y
// place the frame's corner, as a window manager takes them.
struct WindowPlace {
  int w = 0, h = 0;
  int x = 0, y = 0;
};
WindowPlace PlaceWindow(const std::optional<WindowGeometry>& kept, const Desktop& desktop, FrameSize frame);

// The screen's scale from the X resources' Xft.dpi (96 a unit) and GDK_SCALE, whichever
// is larger; 1 without either.
double ScreenScale(const std::optional<std::string>& x_resources, const std::optional<std::string>& gdk_scale);

}  // namespace kestrand::host
