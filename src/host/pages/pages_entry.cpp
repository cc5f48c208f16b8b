// SPDX-License-Identifier: GPL-3.0-or-later
// The doors into the page module: the executable finds these by name when a job first
// goes to a PDF, a PNG page or lp, so that other runs never load cairo.
#include "host/pages/page_writers.h"
#include "host/printer/page_module.h"

extern "C" __attribute__((visibility("default"))) bool kestrand_write_pdf_pages(
    const std::vector<kestrand::host::PrintedPage>* pages, int fd) {
  return kestrand::host::EncodePdfPages(*pages, fd);
}

extern "C" __attribute__((visibility("default"))) bool kestrand_write_png_page(const kestrand::host::PrintedPage* page,
                                                                                int dpi, int fd) {
  return kestrand::host::EncodePngPage(*page, dpi, fd);
}
