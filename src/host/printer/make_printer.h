#pragma once
#include <iostream>
#include <memory>

#include "host/printer/printer_options.h"
#include "platform/printer.h"

namespace kestrand::host {

// The device the options put at the end of the printer cable; nothing for "none", so
// the port reads busy. Names of numbered prints go to out, reasons for failures to err.
std::unique_ptr<platform::Printer> MakePrinter(const PrinterOptions& options, std::ostream& out = std::cout,
                                               std::ostream& err = std::cerr);

}  // namespace kestrand::host
