#pragma once
#include <SDL.h>

namespace kestrand::host {

// Asks "The drawing has unsaved changes. Quit anyway?" in a box of the desktop; true
// for Quit. SDL draws the box in a child process: that child dies with the program,
// however it ends, and SIGTERM or SIGHUP while it shows takes it away at once, so the
// host can end the program in good order.
bool AskQuitAnyway(SDL_Window* window);

}  // namespace kestrand::host
