// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/printer/outside_wait.h"

#include <poll.h>

#include <thread>

namespace kestrand::host {

void WaitSlice(const OutsideWait& wait, int writable_fd) {
  if (wait) wait();
  if (writable_fd < 0) {
    std::this_thread::sleep_for(kWaitSlice);
    return;
  }
  pollfd descriptor{.fd = writable_fd, .events = POLLOUT, .revents = 0};
  // An end signal cuts the nap short; the next slice answers it.
  ::poll(&descriptor, 1, static_cast<int>(kWaitSlice.count()));
}

}  // namespace kestrand::host
