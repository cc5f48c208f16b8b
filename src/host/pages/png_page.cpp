// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/pages/page_writers.h"

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "host/pages/page_raster.h"
#include "base/png_encoder.h"

namespace kestrand::host {

bool EncodePngPage(const PrintedPage& page, int dpi, int fd) {
  // The surface is held for the whole call, since the writer below reads its pixels in place.
  const InkSurface ink(PageInk(page, dpi));
  if (!ink) return false;
  return WriteGreyPng(ink.get(), dpi, fd);
}

bool WriteGreyPng(cairo_surface_t* ink, int dpi, int fd) {
  const int width = cairo_image_surface_get_width(ink);
  const int stride = cairo_image_surface_get_stride(ink);
  const unsigned char* pixels = cairo_image_surface_get_data(ink);
  // The ink is alpha: the paper is white where there is none.
  std::vector<uint8_t> row(static_cast<size_t>(width));
  // The same row buffer is refilled for each line, so a returned pointer holds line y only until
  // the next call.
  return base::EncodeGreyPng(fd, width, cairo_image_surface_get_height(ink), dpi, [&](int y) {
    // Cairo may pad its rows, so lines are stride bytes apart, not width.
    const unsigned char* alpha = pixels + size_t(y) * size_t(stride);
    // Alpha 255 becomes 0, black; alpha 55 becomes 200.
    for (int x = 0; x < width; ++x) row[size_t(x)] = uint8_t(255 - alpha[x]);
    return row.data();
  });
}

}  // namespace kestrand::host
