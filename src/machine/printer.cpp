// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/printer.h"

namespace kestrand::machine {

namespace {
constexpr uint8_t kNotBusy = 0x80;
constexpr uint8_t kNoAcknowledge = 0x40;  // the acknowledge line is active low
constexpr uint8_t kPaperOut = 0x20;
constexpr uint8_t kSelected = 0x10;
constexpr uint8_t kNoError = 0x08;  // the error line is active low
constexpr uint8_t kInitialise = 0x04;  // control bit; the line is active low
// An empty socket: no printer answers, so nothing says ready or selected.
constexpr PrinterStatus kNothingAttached{
    .busy = true, .paper_out = false, .selected = false, .error = true};
}  // namespace

uint8_t PrinterPort::status() const {
  const PrinterStatus lines = printer_ ? printer_->status() : kNothingAttached;
  uint8_t value = kNoAcknowledge;
  if (!lines.busy) value |= kNotBusy;
  if (lines.paper_out) value |= kPaperOut;
  if (lines.selected) value |= kSelected;
  if (!lines.error) value |= kNoError;
  return value;
}

void PrinterPort::control(uint8_t value) {
  control_writes_.push_back(value);
  const bool released = (control_ & kInitialise) == 0 && (value & kInitialise) != 0;
  control_ = value;
  if (released && printer_) printer_->reset();
}

PrintOutcome PrinterPort::write(uint8_t byte) {
  if (!printer_) return PrintOutcome::TimeOut;
  return printer_->accept(byte);
}

PrintOutcome PrinterPort::end_job() {
  // Nothing cabled took the job, so it cannot be reported as printed.
  if (!printer_) return PrintOutcome::TimeOut;
  return printer_->end_job();
}

}  // namespace kestrand::machine
