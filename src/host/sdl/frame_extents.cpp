// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/frame_extents.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace kestrand::host {

namespace {

// Longer than a window manager takes to answer, short enough not to be noticed at start.
constexpr Uint32 kWaitMs = 200, kPollMs = 5;
// Thicker than any frame: a value past it is no frame at all.
constexpr long kMostPerSide = 1000;

// Whether the running window manager says it answers the request; without one, waiting
// for an answer would only delay every start.
bool AnswersRequests(Display* display, Window root, Atom request) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
  if (XGetWindowProperty(display, root, supported, 0, 4096, False, XA_ATOM, &type, &format, &count, &after, &data) !=
      Success) {
    return false;
  }
  bool found = false;
  if (data && type == XA_ATOM && format == 32) {
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == request;
  }
  if (data) XFree(data);
  return found;
}

std::optional<FrameSize> ReadExtents(Display* display, Window window, Atom extents) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data) !=
      Success) {
    return std::nullopt;
  }
  std::optional<FrameSize> frame;
  // Xlib hands 32-bit properties over as longs.
  if (data && type == XA_CARDINAL && format == 32) frame = FrameOfExtents(reinterpret_cast<const long*>(data), count);
  if (data) XFree(data);
  return frame;
}

}  // namespace

std::optional<FrameSize> FrameOfExtents(const long* extents, size_t count) {
  if (!extents || count < 4) return std::nullopt;
  for (size_t i = 0; i < 4; ++i) {
    if (extents[i] < 0 || extents[i] > kMostPerSide) return std::nullopt;
  }
  return FrameSize{int(extents[0] + extents[1]), int(extents[2] + extents[3])};
}

std::optional<FrameSize> FrameExtents(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  const Window root = DefaultRootWindow(display);
  const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
  const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
  if (!AnswersRequests(display, root, request)) return std::nullopt;

  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = xwindow;
  event.xclient.message_type = request;
  event.xclient.format = 32;
  XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XFlush(display);
  // Polled rather than waited for as an event, so that SDL still sees every event of its window.
  const Uint32 start = SDL_GetTicks();
  for (;;) {
    if (const auto frame = ReadExtents(display, xwindow, extents)) return frame;
    if (SDL_GetTicks() - start >= kWaitMs) return std::nullopt;
    SDL_Delay(kPollMs);
  }
}

}  // namespace kestrand::host
