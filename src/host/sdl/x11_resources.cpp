// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/x11_resources.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace kestrand::host {

// Asks SDL for the window's X display, after stamping the version SDL checks, and copies out the
// resource string, which stays Xlib's own and is not freed.
std::optional<std::string> XResources(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  const char* resources = XResourceManagerString(info.info.x11.display);
  if (!resources) return std::nullopt;
  return std::string(resources);
}

}  // namespace kestrand::host
