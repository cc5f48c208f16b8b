// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "host/printer/outside_wait.h"
#include "machine/printer.h"

namespace kestrand::host {

enum class RawTarget { AppendFile, Device };

// Passes the bytes on untouched: appended to a file (for inspection, or a real printer
// later) or written to a character device or a FIFO. The file is opened at the first
// byte of a job and closed when the job ends. Nothing here blocks: a FIFO nobody reads
// or a device that stops taking bytes is waited for in slices, and after 10 s without
// progress the byte fails as it would on a printer that is switched off.
class RawPrinter : public machine::Printer {
 public:
  RawPrinter(std::filesystem::path path, RawTarget target, OutsideWait wait = {})
      : path_(std::move(path)), target_(target), wait_(std::move(wait)) {}
  ~RawPrinter() override;

  machine::PrinterStatus status() const override;
  machine::PrintOutcome accept(uint8_t byte) override;
  void reset() override {}
  machine::PrintOutcome end_job() override;

 private:
  bool open_target();
  // may_wait is false where no wait may throw (the destructor).
  bool flush(bool may_wait = true);

  std::filesystem::path path_;
  RawTarget target_;
  OutsideWait wait_;
  int fd_ = -1;
  bool failed_ = false;
  std::vector<uint8_t> pending_;
};

}  // namespace kestrand::host
