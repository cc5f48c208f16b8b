// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL.h>

namespace kestrand::host {

// Whether AltGr is held, read from the X server's own key events: SDL reports the
// right Alt key alike on every layout, but only where the layout makes it
// ISO_Level3_Shift (or Mode_switch) does it make characters.
class X11AltGr {
 public:
  // Asks SDL for the window system's events when the window is on X11.
  void watch(SDL_Window* window);
  // Called with every SDL_SYSWMEVENT; SDL sends it just before the key event it made.
  void take(const SDL_SysWMmsg& message);
  // For the key event that came last (a release: whether it was held until then).
  bool held() const { return held_; }

 private:
  bool x11_ = false;
  bool held_ = false;
};

}  // namespace kestrand::host
