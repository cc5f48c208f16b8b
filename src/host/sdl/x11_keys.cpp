// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/x11_keys.h"

#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace kestrand::host {

void X11AltGr::watch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  x11_ = SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
  if (x11_) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void X11AltGr::take(const SDL_SysWMmsg& message) {
  if (!x11_ || message.subsystem != SDL_SYSWM_X11) return;
  const XEvent& event = message.msg.x11.event;
  if (event.type != KeyPress && event.type != KeyRelease) return;
  // Looked up at each key, so a layout changed while the window is open is followed;
  // Xlib answers from the keyboard map it keeps.
  Display* display = event.xkey.display;
  const unsigned level3 =
      XkbKeysymToModifiers(display, XK_ISO_Level3_Shift) | XkbKeysymToModifiers(display, XK_Mode_switch);
  held_ = (event.xkey.state & level3) != 0;
}

}  // namespace kestrand::host
