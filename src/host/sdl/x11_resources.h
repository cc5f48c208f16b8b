// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL.h>

#include <optional>
#include <string>

namespace kestrand::host {

// The X server's resource database as xrdb keeps it (Xft.dpi lives there); nothing off
// X11 or with none set.
std::optional<std::string> XResources(SDL_Window* window);

}  // namespace kestrand::host
