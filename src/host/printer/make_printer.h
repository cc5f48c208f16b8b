#pragma once
#include <iostream>
#include <memory>

#include "host/printer/print_notice.h"
#include "host/printer/printer_options.h"
#include "platform/printer.h"

namespace kestrand::host {

// The device the options put at the end of the printer cable; nothing for "none", so
// the port reads busy. Where each print went goes to out ("kestrand: printed to ...")
// and to `also` when given; reasons for failures go to err.
std::unique_ptr<platform::Printer> MakePrinter(const PrinterOptions& options, std::ostream& out = std::cout,
                                               std::ostream& err = std::cerr, PrintNotice also = {});

}  // namespace kestrand::host
