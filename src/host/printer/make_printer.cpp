#include "host/printer/make_printer.h"

#include "host/printer/page_printer.h"
#include "host/printer/page_sinks.h"
#include "host/printer/raw_printer.h"

namespace kestrand::host {

std::unique_ptr<platform::Printer> MakePrinter(const PrinterOptions& options, std::ostream& out, std::ostream& err,
                                               const OutsideWait& wait) {
  const auto pages = [&](PageSink sink) { return std::make_unique<PagePrinter>(options.model, std::move(sink)); };
  switch (options.destination) {
    case PrinterDestination::None: return nullptr;
    case PrinterDestination::RawFile: return std::make_unique<RawPrinter>(options.target, RawTarget::AppendFile, wait);
    case PrinterDestination::RawDevice: return std::make_unique<RawPrinter>(options.target, RawTarget::Device, wait);
    case PrinterDestination::Pdf: return pages(PdfFileSink(options.target));
    case PrinterDestination::Png: return pages(PngFilesSink(options.target, options.dpi));
    case PrinterDestination::Lp: return pages(LpSink(options.target, err, wait));
    case PrinterDestination::NumberedPdf: return pages(NumberedPdfSink({}, out, err));
  }
  return nullptr;
}

}  // namespace kestrand::host
