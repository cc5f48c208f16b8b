// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL.h>

#include <cstddef>
#include <optional>

#include "host/sdl/window_place.h"

namespace kestrand::host {

// The frame size of _NET_FRAME_EXTENTS's left, right, top and bottom; nothing when the
// property holds fewer values or ones no frame has.
std::optional<FrameSize> FrameOfExtents(const long* extents, size_t count);

// The frame the window manager will give the window, asked while it is still unmapped
// (_NET_REQUEST_FRAME_EXTENTS) and waited for a short while; nothing off X11, without a
// window manager that answers such a request, or when it does not answer in time.
std::optional<FrameSize> FrameExtents(SDL_Window* window);

}  // namespace kestrand::host
