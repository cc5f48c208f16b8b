// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "host/printer/paper.h"

namespace kestrand::host {

// The page renderer (cairo and libpng) built as a module beside the executable, and the
// C names and types of its entry points.
inline constexpr char kPageModule[] = "kestrand-pages.so";
inline constexpr char kPdfEntry[] = "kestrand_write_pdf_pages";
inline constexpr char kPngEntry[] = "kestrand_write_png_page";
using PdfEntry = bool (*)(const std::vector<PrintedPage>* pages, int fd);
using PngEntry = bool (*)(const PrintedPage* page, int dpi, int fd);

}  // namespace kestrand::host
