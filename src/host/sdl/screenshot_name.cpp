// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/screenshot_name.h"

#include <cstdio>

namespace kestrand::host {

// Pads the number with zeros to four digits: 7 gives kestrand-0007.png.
std::string ScreenshotName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "kestrand-%04d.png", number);
  return name;
}

}  // namespace kestrand::host
