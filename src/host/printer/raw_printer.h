#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/printer.h"

namespace kestrand::host {

enum class RawTarget { AppendFile, Device };

// Passes the bytes on untouched: appended to a file (for inspection, or a real printer
// later) or written to a character device such as a USB printer port. The file is
// opened at the first byte of a job and closed when the job ends.
class RawPrinter : public platform::Printer {
 public:
  RawPrinter(std::filesystem::path path, RawTarget target) : path_(std::move(path)), target_(target) {}
  ~RawPrinter() override;

  platform::PrinterStatus status() const override;
  platform::PrintOutcome accept(uint8_t byte) override;
  void reset() override {}
  platform::PrintOutcome end_job() override;

 private:
  bool flush();

  std::filesystem::path path_;
  RawTarget target_;
  int fd_ = -1;
  bool failed_ = false;
  std::vector<uint8_t> pending_;
};

}  // namespace kestrand::host
