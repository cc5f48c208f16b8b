// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/printer/raw_printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "host/printer/always_ready.h"

namespace kestrand::host {

namespace {
// Bytes come one at a time from the port; they go out in blocks.
constexpr size_t kBlockBytes = 4096;
// How long a printer may take no bytes before the byte counts as failed.
constexpr std::chrono::seconds kNoProgressLimit{10};

using Clock = std::chrono::steady_clock;

bool IsFifo(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
}

}  // namespace

RawPrinter::~RawPrinter() {
  // A job cut short still leaves what was sent, as a real printer would have it.
  if (fd_ >= 0) {
    flush(false);
    ::close(fd_);
  }
}

machine::PrinterStatus RawPrinter::status() const {
  return kAlwaysReady;
}

bool RawPrinter::open_target() {
  const int flags = O_WRONLY | O_NONBLOCK | O_CLOEXEC |
                    (target_ == RawTarget::AppendFile ? O_CREAT | O_APPEND : O_NOCTTY);
  const Clock::time_point give_up = Clock::now() + kNoProgressLimit;
  for (;;) {
    fd_ = ::open(path_.c_str(), flags, 0644);
    if (fd_ >= 0) return true;
    // A FIFO refuses a writer that does not block until someone opens it for reading.
    const bool no_reader_yet = errno == ENXIO && IsFifo(path_);
    if ((!no_reader_yet && errno != EINTR) || Clock::now() >= give_up) return false;
    WaitSlice(wait_);
  }
}

machine::PrintOutcome RawPrinter::accept(uint8_t byte) {
  if (failed_) return machine::PrintOutcome::IoError;
  if (fd_ < 0 && !open_target()) {
    failed_ = true;
    return machine::PrintOutcome::IoError;
  }
  pending_.push_back(byte);
  if (pending_.size() >= kBlockBytes && !flush()) return machine::PrintOutcome::IoError;
  return machine::PrintOutcome::Done;
}

bool RawPrinter::flush(bool may_wait) {
  const uint8_t* data = pending_.data();
  size_t left = failed_ ? 0 : pending_.size();
  Clock::time_point last_progress = Clock::now();
  while (left > 0) {
    const ssize_t done = ::write(fd_, data, left);
    if (done > 0) {
      data += done;
      left -= static_cast<size_t>(done);
      last_progress = Clock::now();
      continue;
    }
    if (done < 0 && errno == EINTR) continue;
    const bool full = done < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    if (!full || !may_wait || Clock::now() - last_progress >= kNoProgressLimit) {
      failed_ = true;
      break;
    }
    WaitSlice(wait_, fd_);
  }
  pending_.clear();
  return !failed_;
}

machine::PrintOutcome RawPrinter::end_job() {
  if (fd_ >= 0) {
    flush();
    if (::close(fd_) != 0) failed_ = true;
    fd_ = -1;
  }
  const bool failed = failed_;
  failed_ = false;
  return failed ? machine::PrintOutcome::IoError : machine::PrintOutcome::Done;
}

}  // namespace kestrand::host
