#include "host/printer/page_printer.h"

#include "host/printer/always_ready.h"

namespace kestrand::host {

platform::PrinterStatus PagePrinter::status() const {
  return kAlwaysReady;
}

platform::PrintOutcome PagePrinter::accept(uint8_t byte) {
  interpreter_.feed(byte);
  job_open_ = true;
  return platform::PrintOutcome::Done;
}

platform::PrintOutcome PagePrinter::end_job() {
  // A channel opened and closed with nothing sent makes no file.
  if (!job_open_) return platform::PrintOutcome::Done;
  job_open_ = false;
  return sink_(interpreter_.take_pages()) ? platform::PrintOutcome::Done : platform::PrintOutcome::IoError;
}

}  // namespace kestrand::host
