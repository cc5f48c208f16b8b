// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL.h>

#include "host/sdl/close_question.h"

namespace kestrand::host {

// Asks the question before closing (QuestionBeforeClosing) in a box of the desktop;
// Cancel when the box cannot be shown or the program is being ended. SDL draws the box in a child process: that child dies with the program,
// however it ends, and SIGTERM or SIGHUP while it shows takes it away at once, so the
// host can end the program in good order.
CloseAnswer AskBeforeClosing(SDL_Window* window, bool drawing_named);

// Says in a box of the desktop that the drawing could not be saved.
void TellSaveFailed(SDL_Window* window);

}  // namespace kestrand::host
