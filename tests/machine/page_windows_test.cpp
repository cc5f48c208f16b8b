// SPDX-License-Identifier: GPL-3.0-or-later
// The page's dots laid sixteen bytes a row, and a short run's start, band and end in one
// window, against each dot's pixels added one at a time from the same shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>

#include "host/pages/page_raster.h"

namespace kestrand::host {
namespace {

struct Page {
  Page(int width, int height) : surface(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height)) {}
  ~Page() { cairo_surface_destroy(surface); }
  unsigned char* data() const { return cairo_image_surface_get_data(surface); }
  size_t bytes() const { return size_t(cairo_image_surface_get_stride(surface)) * cairo_image_surface_get_height(surface); }
  cairo_surface_t* surface;
};

void AddShape(cairo_surface_t* page, const DotShape& shape, int x, int y, int first, int last) {
  const int width = cairo_image_surface_get_width(page), height = cairo_image_surface_get_height(page);
  const int stride = cairo_image_surface_get_stride(page);
  unsigned char* data = cairo_image_surface_get_data(page);
  for (int sy = 0; sy < shape.size; ++sy) {
    for (int sx = first; sx <= last; ++sx) {
      const int px = x - shape.reach + sx, py = y - shape.reach + sy;
      if (px < 0 || py < 0 || px >= width || py >= height) continue;
      unsigned char& to = data[size_t(py) * stride + px];
      to = uint8_t(std::min(255, to + shape.row(sy)[sx]));
    }
  }
}

// The dots as first stamped: each shape's pixels one by one, a run's middle as a band
// of the start's column beside its centre.
void ExactPage(const PrintedPage& page, DotShapes& shapes, cairo_surface_t* ink) {
  const int dpi = shapes.dpi();
  const auto at = [dpi](int32_t units) {
    const int64_t scaled = int64_t(units) * dpi;
    return std::pair{int(scaled / kUnitsPerInch), int32_t(scaled % kUnitsPerInch)};
  };
  for (const DotRun& run : page.runs) {
    const int32_t length = (run.count - 1) * run.pitch;
    const auto [x0, phase0] = at(run.x);
    const auto [x1, phase1] = at(run.x + length);
    const auto [y, phase_y] = at(run.y);
    if (x0 == x1) {
      const DotShape& shape = shapes.get(length == 0 ? DotPart::Dot : DotPart::Run, run.diameter, phase0, phase_y, length);
      AddShape(ink, shape, x0, y, 0, shape.size - 1);
      continue;
    }
    const DotShape& start = shapes.get(DotPart::RunStart, run.diameter, phase0, phase_y);
    AddShape(ink, start, x0, y, 0, start.reach);
    DotShape band = start;
    for (int sy = 0; sy < band.size; ++sy) {
      std::fill_n(const_cast<uint8_t*>(band.row(sy)), band.size, start.row(sy)[start.reach + 1]);
    }
    for (int x = x0 + 1; x < x1; ++x) AddShape(ink, band, x, y, band.reach, band.reach);
    const DotShape& end = shapes.get(DotPart::RunEnd, run.diameter, phase1, phase_y);
    AddShape(ink, end, x1, y, end.reach, end.size - 1);
  }
}

// Runs anywhere on a small page, over its edges too, of the printers' dot sizes and
// some larger, lone dots to runs longer than a window, on top of one another.
PrintedPage RandomRuns(std::mt19937& random, int32_t width, int32_t length) {
  PrintedPage page;
  const int32_t diameters[] = {kUnitsPerInch / 180, kUnitsPerInch / 120, kUnitsPerInch / 72, kUnitsPerInch / 40};
  const int32_t pitches[] = {kUnitsPerInch / 360, kUnitsPerInch / 180, kUnitsPerInch / 120, kUnitsPerInch / 60};
  for (int i = 0; i < 3000; ++i) {
    DotRun run;
    run.x = int32_t(random() % uint32_t(width));
    run.y = int32_t(random() % uint32_t(length));
    run.pitch = pitches[random() % 4];
    run.count = 1 + int32_t(random() % (i % 3 == 0 ? 40 : 6));
    run.diameter = diameters[random() % 4];
    page.runs.push_back(run);
  }
  return page;
}

TEST(PageWindows, LayTheSameInkAsEachPixelAddedAlone) {
  std::mt19937 random(11);
  // Page widths whose rows end on and off a 16-byte boundary.
  for (const int dpi : {72, 150, 360, 600}) {
    for (const int32_t inches_x8 : {3, 5, 8}) {
      const int32_t width = kUnitsPerInch * inches_x8 / 8, length = kUnitsPerInch / 2;
      const PrintedPage page = RandomRuns(random, width, length);
      const int pixels_x = int(int64_t(width) * dpi / kUnitsPerInch), pixels_y = int(int64_t(length) * dpi / kUnitsPerInch);
      Page fast(pixels_x, pixels_y), exact(pixels_x, pixels_y);
      DotShapes shapes(dpi), exact_shapes(dpi);
      RasterisePage(page, shapes, fast.surface);
      ExactPage(page, exact_shapes, exact.surface);
      cairo_surface_flush(exact.surface);
      const auto apart = std::mismatch(fast.data(), fast.data() + fast.bytes(), exact.data());
      ASSERT_EQ(apart.first, fast.data() + fast.bytes())
          << dpi << " dpi, " << pixels_x << " pixels across: byte " << (apart.first - fast.data()) << " is "
          << int(*apart.first) << ", not " << int(*apart.second);
    }
  }
}

}  // namespace
}  // namespace kestrand::host
