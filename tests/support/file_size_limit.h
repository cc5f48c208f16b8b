// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for a full disk: while it lives, the host takes only the first bytes of a
// file and a longer write comes back short.
#pragma once
#include <signal.h>
#include <sys/resource.h>

namespace kestrand::testing {

struct FileSizeLimit {
  rlimit saved{};
  void (*previous)(int) = nullptr;
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved);
    previous = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
};

}  // namespace kestrand::testing
