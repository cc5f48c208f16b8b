// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/window/real_keys.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <chrono>
#include <thread>

namespace kestrand::testing {

// Loads Xlib and XTest at run time and replays a key list over a display connection of its own, so
// this code needs neither library at link time. WithHeld builds such a list around one held
// modifier.
bool PressRealKeys(const std::string& display, const std::vector<RealKey>& keys) {
  void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  void* xtest = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
  bool sent = false;
  if (xlib && xtest) {
    const auto open = reinterpret_cast<decltype(&XOpenDisplay)>(dlsym(xlib, "XOpenDisplay"));
    const auto close = reinterpret_cast<decltype(&XCloseDisplay)>(dlsym(xlib, "XCloseDisplay"));
    const auto sync = reinterpret_cast<decltype(&XSync)>(dlsym(xlib, "XSync"));
    using FakeKey = int (*)(Display*, unsigned, Bool, unsigned long);
    const auto fake = reinterpret_cast<FakeKey>(dlsym(xtest, "XTestFakeKeyEvent"));
    // One missing symbol leaves this null, so nothing is called through a null pointer.
    Display* server = open && close && sync && fake ? open(display.c_str()) : nullptr;
    if (server) {
      for (const RealKey& key : keys) {
        fake(server, key.code, key.down ? True : False, 0);
        // Without the round trip events could wait in Xlib's buffer and the pause would not space
        // them.
        sync(server, False);
        // A typist's pace: the window reads each key with the modifiers of its moment.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      close(server);
      sent = true;
    }
  }
  if (xtest) dlclose(xtest);
  if (xlib) dlclose(xlib);
  return sent;
}

std::vector<RealKey> WithHeld(unsigned modifier, const std::vector<unsigned>& codes) {
  // WithHeld(108, {24, 17}) gives 108 down, 24 down, 24 up, 17 down, 17 up, 108 up.
  std::vector<RealKey> keys{{modifier, true}};
  for (const unsigned code : codes) keys.insert(keys.end(), {{code, true}, {code, false}});
  keys.push_back({modifier, false});
  return keys;
}

}  // namespace kestrand::testing
