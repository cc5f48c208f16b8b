// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/dos_fd.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace kestrand::machine {

// Gives a descriptor one owner at a time: assignment closes the one held before taking the
// other's, and release() leaves -1 behind so the source closes nothing.
HostFd& HostFd::operator=(HostFd&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.release();
  }
  return *this;
}

HostFd::~HostFd() {
  if (fd_ >= 0) ::close(fd_);
}

int HostFd::release() { return std::exchange(fd_, -1); }

HostFd HostFd::duplicate_of(int fd) { return HostFd(fd < 0 ? -1 : ::fcntl(fd, F_DUPFD_CLOEXEC, 0)); }

}  // namespace kestrand::machine
