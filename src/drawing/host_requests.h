// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kestrand {

// What a host asked of the program while it was busy. Requests are taken only where the
// user would give the next command: the editor's wait for a key, and for a drawing to
// open the opening menu's; so one made during the help page, Set Up or a print waits.
struct HostRequests {
  // A drawing dropped on the window is to be opened in place of the one in the editor,
  // once the user agrees to lose its unsaved changes.
  bool open_drawing = false;
  // The window is to close once the drawing, which has no name, is saved under one
  // typed as F3 asks for it.
  bool save_to_close = false;
  // That save succeeded: the host may close the window.
  bool saved_to_close = false;

  bool pending() const { return open_drawing || save_to_close; }
};

}  // namespace kestrand
