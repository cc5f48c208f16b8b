#include "host/printer/raw_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include "host/printer/always_ready.h"
#include "host/printer/file_output.h"

namespace kestrand::host {

namespace {
// Bytes come one at a time from the port; they go out in blocks.
constexpr size_t kBlockBytes = 4096;
}  // namespace

RawPrinter::~RawPrinter() {
  // A job cut short still leaves what was sent, as a real printer would have it.
  if (fd_ >= 0) {
    flush();
    ::close(fd_);
  }
}

platform::PrinterStatus RawPrinter::status() const {
  return kAlwaysReady;
}

platform::PrintOutcome RawPrinter::accept(uint8_t byte) {
  if (failed_) return platform::PrintOutcome::IoError;
  if (fd_ < 0) {
    const int flags = target_ == RawTarget::AppendFile ? O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC
                                                       : O_WRONLY | O_NOCTTY | O_CLOEXEC;
    fd_ = ::open(path_.c_str(), flags, 0644);
    if (fd_ < 0) {
      failed_ = true;
      return platform::PrintOutcome::IoError;
    }
  }
  pending_.push_back(byte);
  if (pending_.size() >= kBlockBytes && !flush()) return platform::PrintOutcome::IoError;
  return platform::PrintOutcome::Done;
}

bool RawPrinter::flush() {
  if (!failed_ && !WriteAll(fd_, pending_.data(), pending_.size())) failed_ = true;
  pending_.clear();
  return !failed_;
}

platform::PrintOutcome RawPrinter::end_job() {
  if (fd_ >= 0) {
    flush();
    if (::close(fd_) != 0) failed_ = true;
    fd_ = -1;
  }
  const bool failed = failed_;
  failed_ = false;
  return failed ? platform::PrintOutcome::IoError : platform::PrintOutcome::Done;
}

}  // namespace kestrand::host
