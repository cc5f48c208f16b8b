// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cairo.h>

#include <vector>

#include "host/printer/paper.h"

namespace kestrand::host {

// The page renderer behind WritePdfPages and WritePngPage, which reach it through the
// page module so that a run that never prints never loads cairo.
bool EncodePdfPages(const std::vector<PrintedPage>& pages, int fd);
bool EncodePngPage(const PrintedPage& page, int dpi, int fd);

// A page's ink (an A8 surface) as an 8-bit grey PNG, its resolution stored in the file
// so that it prints and measures at true size.
bool WriteGreyPng(cairo_surface_t* ink, int dpi, int fd);

// Pages in a PDF are one grey image each at the 24-pin head's finest pitch across.
constexpr int kPdfDpi = 360;

}  // namespace kestrand::host
