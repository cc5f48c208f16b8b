// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kestrand::machine {

// An open host file descriptor, closed with its owner.
class HostFd {
 public:
  HostFd() = default;
  explicit HostFd(int fd) : fd_(fd) {}
  HostFd(HostFd&& other) noexcept : fd_(other.release()) {}
  HostFd& operator=(HostFd&& other) noexcept;
  HostFd(const HostFd&) = delete;
  HostFd& operator=(const HostFd&) = delete;
  ~HostFd();

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  int release();
  // Another descriptor for the same open file, so that each owner closes its own.
  static HostFd duplicate_of(int fd);

 private:
  int fd_ = -1;
};

}  // namespace kestrand::machine
