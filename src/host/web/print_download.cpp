// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/web/print_download.h"

#include <cstdint>
#include <vector>

#include "host/web/page_bridge.h"

namespace kestrand::host {

// Flattens a job into one array of five numbers per run and one of run counts per page, which
// keeps the page boundaries; PageOfferPrint's result becomes the sink's own.
PageSink DownloadPdfSink() {
  return [](const std::vector<PrintedPage>& pages) {
    std::vector<int32_t> runs, page_runs;
    for (const PrintedPage& page : pages) {
      page_runs.push_back(int32_t(page.runs.size()));
      for (const DotRun& run : page.runs) runs.insert(runs.end(), {run.x, run.y, run.pitch, run.count, run.diameter});
    }
    return PageOfferPrint(runs.data(), page_runs.data(), pages.size());
  };
}

}  // namespace kestrand::host
