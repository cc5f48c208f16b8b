// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "host/printer/page_printer.h"

namespace kestrand::host {

// Each job's pages, dot for dot as the virtual printer laid them, as a PDF the page
// offers for download (kestrand-print-0001.pdf, ...).
PageSink DownloadPdfSink();

}  // namespace kestrand::host
