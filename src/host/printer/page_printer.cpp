// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/printer/page_printer.h"

#include "host/printer/always_ready.h"

namespace kestrand::host {

machine::PrinterStatus PagePrinter::status() const {
  return kAlwaysReady;
}

machine::PrintOutcome PagePrinter::accept(uint8_t byte) {
  interpreter_.feed(byte);
  job_open_ = true;
  return machine::PrintOutcome::Done;
}

machine::PrintOutcome PagePrinter::end_job() {
  // A channel opened and closed with nothing sent makes no file.
  if (!job_open_) return machine::PrintOutcome::Done;
  job_open_ = false;
  return sink_(interpreter_.take_pages()) ? machine::PrintOutcome::Done : machine::PrintOutcome::IoError;
}

}  // namespace kestrand::host
