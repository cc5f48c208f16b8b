// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kestrand::host {

// Sends standard error to /dev/null while it lives. The display and sound libraries that
// SDL tries in turn print their own complaints as they fail, though failing there is
// normal (no sound card) or is reported once by us with SDL's reason.
class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace kestrand::host
