// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "host/printer/paper.h"

namespace kestrand::host {

// The pages of one job as a PDF, each page the true size of the paper.
bool WritePdfPages(const std::vector<PrintedPage>& pages, int fd);

// One page as an 8-bit grey PNG at dpi dots per inch, the resolution stored in the file
// so that it prints and measures at true size.
bool WritePngPage(const PrintedPage& page, int dpi, int fd);

}  // namespace kestrand::host
