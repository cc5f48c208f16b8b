// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a window's pixels straight from the X server, many times a second. Xlib is loaded
// when the first grab is made: the test programs link no X library of their own.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kestrand::testing {

struct Grab {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB, row by row
  uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

class WindowGrabber {
 public:
  // Connects to the display; ok() is false when Xlib or the display cannot be had.
  WindowGrabber(const std::string& display, unsigned long window);
  ~WindowGrabber();
  WindowGrabber(const WindowGrabber&) = delete;
  WindowGrabber& operator=(const WindowGrabber&) = delete;
  bool ok() const;
  // A rectangle of the window; empty when it cannot be read.
  Grab grab(int x, int y, int width, int height) const;

 private:
  struct Xlib;
  std::unique_ptr<Xlib> x_;
  unsigned long window_;
};

}  // namespace kestrand::testing
