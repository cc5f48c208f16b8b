// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/window/window_grab.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

namespace kestrand::testing {

// Reads a rectangle of a window from the X server through three Xlib functions looked up by name
// at run time. The constructor loads the library and opens the display, grab copies one image into
// plain colour values, and the destructor undoes both steps in reverse. A library, symbol or
// display that cannot be had leaves the display null, which is what ok() and grab test.
struct WindowGrabber::Xlib {
  void* library = nullptr;
  Display* display = nullptr;
  decltype(&XOpenDisplay) open = nullptr;
  decltype(&XCloseDisplay) close = nullptr;
  decltype(&XGetImage) get_image = nullptr;
};

WindowGrabber::WindowGrabber(const std::string& display, unsigned long window)
    : x_(std::make_unique<Xlib>()), window_(window) {
  x_->library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (!x_->library) return;
  x_->open = reinterpret_cast<decltype(&XOpenDisplay)>(dlsym(x_->library, "XOpenDisplay"));
  x_->close = reinterpret_cast<decltype(&XCloseDisplay)>(dlsym(x_->library, "XCloseDisplay"));
  x_->get_image = reinterpret_cast<decltype(&XGetImage)>(dlsym(x_->library, "XGetImage"));
  if (x_->open && x_->close && x_->get_image) x_->display = x_->open(display.c_str());
}

WindowGrabber::~WindowGrabber() {
  // Closing comes before dlclose, because the close pointer leads into the library.
  if (x_->display) x_->close(x_->display);
  if (x_->library) dlclose(x_->library);
}

bool WindowGrabber::ok() const { return x_->display != nullptr; }

Grab WindowGrabber::grab(int x, int y, int width, int height) const {
  Grab result;
  if (!ok()) return result;
  XImage* image = x_->get_image(x_->display, window_, x, y, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
  if (!image) return result;
  result.width = width, result.height = height;
  result.pixels.resize(size_t(width) * size_t(height));
  // A 24-bit screen: XGetPixel is a macro over the image's own functions, no symbol needed.
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      // The mask drops whatever lies above the 24 bits of colour: 0xFF102030 is kept as 0x102030.
      result.pixels[size_t(row) * size_t(width) + size_t(column)] = uint32_t(XGetPixel(image, column, row)) & 0xFFFFFF;
    }
  }
  XDestroyImage(image);
  return result;
}

}  // namespace kestrand::testing
