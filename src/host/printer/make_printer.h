// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <iostream>
#include <memory>

#include "host/printer/outside_wait.h"
#include "host/printer/print_notice.h"
#include "host/printer/printer_options.h"
#include "machine/printer.h"

namespace kestrand::host {

// The device the options put at the end of the printer cable; nothing for "none", so
// the port reads busy. Where each print went goes to out ("kestrand: printed to ...")
// and to `also` when given; reasons for failures go to err; wait is the host's turn
// while a device keeps the program waiting.
std::unique_ptr<machine::Printer> MakePrinter(const PrinterOptions& options, std::ostream& out = std::cout,
                                               std::ostream& err = std::cerr, const OutsideWait& wait = {},
                                               PrintNotice also = {});

}  // namespace kestrand::host
