#pragma once
#include <filesystem>
#include <ostream>
#include <string>

#include "host/printer/outside_wait.h"
#include "host/printer/page_printer.h"

namespace kestrand::host {

// Each job replaces the named PDF (through a temporary, so a failed job keeps the last).
PageSink PdfFileSink(std::filesystem::path path);

// Each page of a job as NAME-1.png, NAME-2.png, ... beside the named file; the pages of
// an earlier, longer job beyond the last are removed.
PageSink PngFilesSink(std::filesystem::path path, int dpi);

// Each job as the next free kestrand-print-NNNN.pdf in the folder (empty: the current
// one), its name told on out.
PageSink NumberedPdfSink(std::filesystem::path folder, std::ostream& out, std::ostream& err);

// Each job as a PDF handed to the standard lp command (the default queue when empty),
// the host given its turn while lp runs.
PageSink LpSink(std::string queue, std::ostream& err, OutsideWait wait = {});

}  // namespace kestrand::host
