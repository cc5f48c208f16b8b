// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "host/printer/escp_interpreter.h"
#include "machine/printer.h"

namespace kestrand::host {

// Where the pages of a finished job go (a PDF, PNG files, a print queue); false when
// they could not be delivered.
using PageSink = std::function<bool(const std::vector<PrintedPage>&)>;

// The virtual printer: reads the bytes as the printer would and, when the program
// closes the channel, hands the job's pages to its sink. It is always ready, since it
// never runs out of paper; a failure to deliver comes back when the job ends.
class PagePrinter : public machine::Printer {
 public:
  PagePrinter(PrinterModel model, PageSink sink, Paper paper = kLetter)
      : interpreter_(model, paper), sink_(std::move(sink)) {}

  machine::PrinterStatus status() const override;
  machine::PrintOutcome accept(uint8_t byte) override;
  void reset() override { interpreter_.initialise(); }
  machine::PrintOutcome end_job() override;

 private:
  EscpInterpreter interpreter_;
  PageSink sink_;
  bool job_open_ = false;
};

}  // namespace kestrand::host
