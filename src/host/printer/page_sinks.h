// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <ostream>
#include <string>

#include "host/printer/outside_wait.h"
#include "host/printer/page_printer.h"
#include "host/printer/print_notice.h"

namespace kestrand::host {

// Every sink tells where each job it delivered went, and on err why one failed.

// Each job replaces the named PDF (through a temporary, so a failed job keeps the last).
PageSink PdfFileSink(std::filesystem::path path, PrintNotice told, std::ostream& err);

// Each page of a job as NAME-1.png, NAME-2.png, ... beside the named file; the pages of
// an earlier, longer job beyond the last are removed.
PageSink PngFilesSink(std::filesystem::path path, int dpi, PrintNotice told, std::ostream& err);

// Each job as the next free kestrand-print-NNNN.pdf in the folder (empty: the current one).
PageSink NumberedPdfSink(std::filesystem::path folder, PrintNotice told, std::ostream& err);

// Each job as a PDF handed to the standard lp command (the default queue when empty),
// the host given its turn while lp runs.
PageSink LpSink(std::string queue, PrintNotice told, std::ostream& err, OutsideWait wait = {});

}  // namespace kestrand::host
