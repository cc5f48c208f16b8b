// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/window/xdnd_drop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "host/desktop/trash.h"

namespace kestrand::testing {

namespace {

// Plays the source of a drag and drop towards another program's window, with libX11 loaded at run
// time. DropFiles announces the drag and its position, then runs an event loop: the target's
// status brings on the drop, its selection request is answered with the list of file URIs, and its
// finished message ends the loop. The source window ties these together, as sender of the messages
// and owner of the selection.
constexpr long kXdndVersion = 5;
constexpr auto kLongestWait = std::chrono::seconds(10);

struct Xlib {
  // Must stay the first member: the pointers below are initialised in order of declaration, and
  // get reads it.
  void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  template <typename F>
  F get(const char* name) const {
    return library ? reinterpret_cast<F>(dlsym(library, name)) : nullptr;
  }
  decltype(&XOpenDisplay) open = get<decltype(&XOpenDisplay)>("XOpenDisplay");
  decltype(&XCloseDisplay) close = get<decltype(&XCloseDisplay)>("XCloseDisplay");
  decltype(&XInternAtom) atom = get<decltype(&XInternAtom)>("XInternAtom");
  decltype(&XCreateSimpleWindow) create = get<decltype(&XCreateSimpleWindow)>("XCreateSimpleWindow");
  decltype(&XDestroyWindow) destroy = get<decltype(&XDestroyWindow)>("XDestroyWindow");
  decltype(&XSetSelectionOwner) own = get<decltype(&XSetSelectionOwner)>("XSetSelectionOwner");
  decltype(&XSendEvent) send = get<decltype(&XSendEvent)>("XSendEvent");
  decltype(&XPending) pending = get<decltype(&XPending)>("XPending");
  decltype(&XNextEvent) next = get<decltype(&XNextEvent)>("XNextEvent");
  decltype(&XChangeProperty) change = get<decltype(&XChangeProperty)>("XChangeProperty");
  decltype(&XFlush) flush = get<decltype(&XFlush)>("XFlush");

  bool ok() const {
    return open && close && atom && create && destroy && own && send && pending && next && change && flush;
  }
  ~Xlib() {
    if (library) dlclose(library);
  }
};

// A file's URI, as a file manager's drop names it.
std::string FileUri(const std::filesystem::path& file) {
  return "file://" + host::PercentEncodedPath(std::filesystem::absolute(file).string());
}

}  // namespace

bool DropFiles(const std::string& display_name, unsigned long window, int x, int y,
               const std::vector<std::filesystem::path>& files) {
  // Declared before anything that uses it, so the library is unloaded only after the display is
  // closed at the end.
  const Xlib x11;
  if (!x11.ok()) return false;
  Display* display = x11.open(display_name.c_str());
  if (!display) return false;
  const auto atom = [&](const char* name) { return x11.atom(display, name, False); };
  const Atom enter = atom("XdndEnter"), position = atom("XdndPosition"), status = atom("XdndStatus"),
             drop = atom("XdndDrop"), finished = atom("XdndFinished"), selection = atom("XdndSelection"),
             copy = atom("XdndActionCopy"), uri_list = atom("text/uri-list");
  // A window that is never mapped: it only gives the target someone to answer and the selection an
  // owner.
  const Window source = x11.create(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  x11.own(display, selection, source, CurrentTime);
  const auto tell = [&](Atom type, long l1, long l2, long l3, long l4) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(source);
    event.xclient.data.l[1] = l1, event.xclient.data.l[2] = l2;
    event.xclient.data.l[3] = l3, event.xclient.data.l[4] = l4;
    x11.send(display, window, False, NoEventMask, &event);
    x11.flush(display);
  };
  std::string uris;
  for (const auto& file : files) uris += FileUri(file) + "\r\n";

  // The protocol version goes in the top byte, 5 giving 0x05000000. The lowest bit stays 0, which
  // says that the types offered, here just one, are all in the message itself.
  tell(enter, kXdndVersion << 24, long(uri_list), 0, 0);
  // Root coordinates packed into one value, x in the high 16 bits: (300, 200) becomes 0x012C00C8.
  tell(position, 0, (long(x) << 16) | long(y), CurrentTime, long(copy));
  bool accepted = false, dropped = false, done = false;
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  while (!done && std::chrono::steady_clock::now() < deadline) {
    // XNextEvent blocks on an empty queue, so it is called only when an event is waiting;
    // otherwise a silent target would hold the loop past its deadline.
    if (!x11.pending(display)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    XEvent event{};
    x11.next(display, &event);
    // Once the drop is sent, further status messages are ignored, so it is never sent twice.
    if (event.type == ClientMessage && event.xclient.message_type == status && !dropped) {
      // Bit 0 tells whether the target would take the drop; a refusal ends the loop and the result
      // is false.
      accepted = (event.xclient.data.l[1] & 1) != 0;
      if (!accepted) break;
      tell(drop, 0, CurrentTime, 0, 0);
      dropped = true;
    } else if (event.type == SelectionRequest) {
      const XSelectionRequestEvent& request = event.xselectionrequest;
      XEvent reply{};
      reply.xselection.type = SelectionNotify;
      reply.xselection.requestor = request.requestor;
      reply.xselection.selection = request.selection;
      reply.xselection.target = request.target;
      reply.xselection.time = request.time;
      // None means refused, and it stays so for a request of any type but text/uri-list.
      reply.xselection.property = None;
      if (request.target == uri_list) {
        // The data must be on the requestor's window before the notify below tells it to look
        // there.
        x11.change(display, request.requestor, request.property, uri_list, 8, PropModeReplace,
                   reinterpret_cast<const unsigned char*>(uris.data()), int(uris.size()));
        reply.xselection.property = request.property;
      }
      x11.send(display, request.requestor, False, NoEventMask, &reply);
      x11.flush(display);
    } else if (event.type == ClientMessage && event.xclient.message_type == finished) {
      done = true;
    }
  }
  x11.destroy(display, source);
  x11.close(display);
  return accepted && done;
}

}  // namespace kestrand::testing
