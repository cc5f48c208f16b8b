// SPDX-License-Identifier: GPL-3.0-or-later
// The door into the window module: the executable finds this by name once it has opened
// the module, so that a headless run never loads the desktop's libraries.
#include "host/sdl/window_host.h"

extern "C" int kestrand_window_main(const kestrand::host::Options* options) {
  return kestrand::host::RunWindow(*options);
}
