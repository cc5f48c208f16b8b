// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "host/printer/paper.h"

namespace kestrand::host {

// What stands at the far end of the emulated parallel port.
enum class PrinterDestination {
  None,         // no printer cabled: the port reads busy
  RawFile,      // .prn: the bytes appended untouched
  RawDevice,    // a character device: the bytes untouched
  Pdf,          // the virtual printer, each job as one PDF
  Png,          // the virtual printer, each page as NAME-1.png, NAME-2.png, ...
  Lp,           // the virtual printer's PDF handed to the desktop's print system
  NumberedPdf,  // kestrand-print-0001.pdf, ... in the current folder
};

struct PrinterOptions {
  PrinterDestination destination = PrinterDestination::NumberedPdf;
  std::string target;  // the file or device path, or the lp queue (empty: the default queue)
  int dpi = 360;
  PrinterModel model = PrinterModel::Pin24;
  std::optional<Paper> paper;  // the system's paper size unless given
};

// The paper of the virtual printer: the one given, else the system's.
Paper PaperOf(const PrinterOptions& options);

// Whether prints become files of their own (a failure there is the file's, not a printer's).
bool PrintsToAFile(PrinterDestination destination);

bool IsPrinterOption(std::string_view name);
// One of --printer, --printer-dpi, --printer-model, --paper with its value; false with a message
// in error for a bad value.
bool ParsePrinterOption(std::string_view name, const std::string& value, PrinterOptions& options, std::string& error);

// The lines of --help for these options.
extern const char kPrinterUsage[];

}  // namespace kestrand::host
