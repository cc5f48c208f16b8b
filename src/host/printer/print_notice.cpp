// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/printer/print_notice.h"

namespace kestrand::host {

namespace {

// Wraps another printer and sends a notice after each job that took bytes and ended well. Calls
// pass straight to the owned device, and accept marks the job open before the device answers, so
// even a refused byte counts.
class TellingPrinter final : public machine::Printer {
 public:
  TellingPrinter(std::unique_ptr<machine::Printer> device, std::string where, PrintNotice told)
      : device_(std::move(device)), where_(std::move(where)), told_(std::move(told)) {}

  machine::PrinterStatus status() const override { return device_->status(); }
  machine::PrintOutcome accept(uint8_t byte) override {
    job_open_ = true;
    return device_->accept(byte);
  }
  void reset() override { device_->reset(); }
  machine::PrintOutcome end_job() override {
    const machine::PrintOutcome outcome = device_->end_job();
    // A channel opened and closed with nothing sent printed nothing.
    if (outcome == machine::PrintOutcome::Done && job_open_) told_(where_);
    // Cleared after a failed job too, or the next empty one would be announced.
    job_open_ = false;
    return outcome;
  }

 private:
  std::unique_ptr<machine::Printer> device_;
  std::string where_;
  PrintNotice told_;
  bool job_open_ = false;
};

}  // namespace

std::string FullPath(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code form does not throw. Normalising is done on the text alone: /home/./a/../x.pdf
  // becomes /home/x.pdf.
  const std::filesystem::path full = std::filesystem::absolute(path, error);
  return (error ? path : full.lexically_normal()).string();
}

std::unique_ptr<machine::Printer> TellingAfterEachJob(std::unique_ptr<machine::Printer> device,
                                                       std::string where, PrintNotice told) {
  return std::make_unique<TellingPrinter>(std::move(device), std::move(where), std::move(told));
}

}  // namespace kestrand::host
