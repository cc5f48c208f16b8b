// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/printer/make_printer.h"

#include "host/printer/page_printer.h"
#include "host/printer/page_sinks.h"
#include "host/printer/raw_printer.h"

namespace kestrand::host {

std::unique_ptr<machine::Printer> MakePrinter(const PrinterOptions& options, std::ostream& out, std::ostream& err,
                                               const OutsideWait& wait, PrintNotice also) {
  // The stream is held by reference and written to at later prints, so it must outlive the
  // returned printer.
  PrintNotice told = [&out, also = std::move(also)](const std::string& where) {
    out << "kestrand: printed to " << where << std::endl;
    // An empty std::function throws when called, hence the test.
    if (also) also(where);
  };
  // Page destinations share one printer type and differ only in the sink that receives their
  // pages.
  const auto pages = [&](PageSink sink) {
    return std::make_unique<PagePrinter>(options.model, std::move(sink), PaperOf(options));
  };
  // Raw destinations get no sink or paper; the wrapper is given the full path to name in the
  // notice.
  const auto raw = [&](RawTarget target) {
    return TellingAfterEachJob(std::make_unique<RawPrinter>(options.target, target, wait), FullPath(options.target), told);
  };
  switch (options.destination) {
    case PrinterDestination::None: return nullptr;
    case PrinterDestination::RawFile: return raw(RawTarget::AppendFile);
    case PrinterDestination::RawDevice: return raw(RawTarget::Device);
    case PrinterDestination::Pdf: return pages(PdfFileSink(options.target, told, err));
    case PrinterDestination::Png: return pages(PngFilesSink(options.target, options.dpi, told, err));
    case PrinterDestination::Lp: return pages(LpSink(options.target, told, err, wait));
    // The target option is not used here.
    case PrinterDestination::NumberedPdf: return pages(NumberedPdfSink({}, told, err));
  }
  // Reached only by a value outside the cases above, which then acts like None.
  return nullptr;
}

}  // namespace kestrand::host
