// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/pages/page_raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kestrand::host {

namespace {

// Two dots' edges in one pixel mostly meet from opposite sides (rows of dots a pitch
// apart), where the ink of their union is the sum of theirs.
uint8_t Union(uint8_t a, uint8_t b) { return uint8_t(std::min(255, a + b)); }

struct Ink {
  unsigned char* data;
  int width, height, stride;
  unsigned char* row(int y) const { return data + size_t(y) * stride; }
};

// A position on paper as a pixel and the place within it, in 1/2160 of a pixel.
struct Pixel {
  int32_t whole, phase;
};
Pixel At(int32_t units, int dpi) {
  const int64_t scaled = int64_t(units) * dpi;
  return {int32_t(scaled / kUnitsPerInch), int32_t(scaled % kUnitsPerInch)};
}

#if defined(__SSE2__)
constexpr int kWindow = 16;
// 16 bytes loaded from here on hold ones from byte (kWindow - start) on.
constexpr std::array<uint8_t, 3 * kWindow> kOnes = [] {
  std::array<uint8_t, 3 * kWindow> ones{};
  for (int i = kWindow; i < 2 * kWindow; ++i) ones[size_t(i)] = 0xFF;
  return ones;
}();

__m128i Load(const uint8_t* from) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)); }

// Ones in bytes [first, last] of a window, for 0 <= first <= 16 and -1 <= last <= 15.
__m128i Columns(int first, int last) {
  return _mm_and_si128(Load(kOnes.data() + kWindow - first), Load(kOnes.data() + 2 * kWindow - 1 - last));
}

// Whether 16 bytes from column left of rows [top + from_row, top + to_row) lie in the page.
bool WindowsFit(const Ink& ink, int left, int top, int from_row, int to_row) {
  return left >= 0 && to_row > from_row &&
         ink.row(top + to_row - 1) + left + kWindow <= ink.data + size_t(ink.height) * ink.stride;
}

// A dot is a few pixels across: one 16-byte window a row, whose columns outside
// [first, last] add nothing, so the bytes around them are written back unchanged.
bool StampWindows(const Ink& ink, const DotShape& shape, int left, int top, int first, int last, int from_row,
                  int to_row) {
  if (shape.size > kWindow || first > last || last < 0 || !WindowsFit(ink, left, top, from_row, to_row)) return false;
  const __m128i columns = Columns(first, last);
  for (int sy = from_row; sy < to_row; ++sy) {
    auto* to = reinterpret_cast<__m128i*>(ink.row(top + sy) + left);
    const __m128i add = _mm_and_si128(Load(shape.row(sy)), columns);
    _mm_storeu_si128(to, _mm_adds_epu8(_mm_loadu_si128(to), add));
  }
  return true;
}

// A run a few pixels long, its start, band and end in one window a row: their columns
// do not meet, and one store a row spares reading back a store just made.
bool StampShortRun(const Ink& ink, const DotShape& start, const DotShape& end, int x0, int x1, int y) {
  const int apart = x1 - x0;
  if (start.size != end.size || start.size + apart > kWindow) return false;
  const int reach = start.reach, left = x0 - reach, top = y - reach;
  const int from_row = std::max(0, -top), to_row = std::min(start.size, ink.height - top);
  const int last = std::min(start.size - 1 + apart, ink.width - 1 - left);
  if (last < 0 || !WindowsFit(ink, left, top, from_row, to_row)) return false;
  const __m128i own_start = Columns(0, std::min(reach, last));
  const __m128i band = Columns(reach + 1, std::min(reach + apart - 1, last));
  const __m128i own_end = Columns(reach + apart, last);
  for (int sy = from_row; sy < to_row; ++sy) {
    auto* to = reinterpret_cast<__m128i*>(ink.row(top + sy) + left);
    const __m128i cover = _mm_set1_epi8(char(start.row(sy)[reach + 1]));
    const __m128i add = _mm_or_si128(
        _mm_or_si128(_mm_and_si128(Load(start.row(sy)), own_start), _mm_and_si128(Load(end.row(sy) - apart), own_end)),
        _mm_and_si128(cover, band));
    _mm_storeu_si128(to, _mm_adds_epu8(_mm_loadu_si128(to), add));
  }
  return true;
}
#endif

// Columns [first, last] of the shape, put with the shape's centre pixel at (x, y).
void Stamp(const Ink& ink, const DotShape& shape, int x, int y, int first, int last) {
  const int left = x - shape.reach, top = y - shape.reach;
  first = std::max(first, -left), last = std::min(last, ink.width - 1 - left);
  const int from_row = std::max(0, -top), to_row = std::min(shape.size, ink.height - top);
#if defined(__SSE2__)
  if (StampWindows(ink, shape, left, top, first, last, from_row, to_row)) return;
#endif
  for (int sy = from_row; sy < to_row; ++sy) {
    const uint8_t* from = shape.row(sy);
    unsigned char* to = ink.row(top + sy);
    for (int sx = first; sx <= last; ++sx) to[left + sx] = Union(to[left + sx], from[sx]);
  }
}

// Between a run's end pixels every column is a full slice of the stroke: the start
// shape's column just right of its centre.
void Band(const Ink& ink, const DotShape& start, int y, int first, int last) {
  first = std::max(first, 0), last = std::min(last, ink.width - 1);
  if (first > last) return;
  const int top = y - start.reach;
  for (int sy = std::max(0, -top); sy < start.size && top + sy < ink.height; ++sy) {
    const uint8_t cover = start.row(sy)[start.reach + 1];
    if (cover == 0) continue;
    unsigned char* to = ink.row(top + sy);
    if (cover == 255) {
      std::fill(to + first, to + last + 1, 255);
    } else {
      for (int x = first; x <= last; ++x) to[x] = Union(to[x], cover);
    }
  }
}

// Where a dot is narrower than this in pixels, the edges of overlapping rows of dots
// share pixels and adding their ink overstates it.
constexpr double kFinestDot = 1.5;

cairo_surface_t* BlankPage(const Paper& paper, int dpi) {
  const int width = static_cast<int>(std::lround(double(paper.width) * dpi / kUnitsPerInch));
  const int height = static_cast<int>(std::lround(double(paper.length) * dpi / kUnitsPerInch));
  cairo_surface_t* ink = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  if (cairo_surface_status(ink) == CAIRO_STATUS_SUCCESS) return ink;
  cairo_surface_destroy(ink);
  return nullptr;
}

// Each pixel of `to` the mean of the factor x factor pixels under it in `from`.
void Shrink(cairo_surface_t* from, cairo_surface_t* to, int factor) {
  cairo_surface_flush(to);
  const unsigned char* fine = cairo_image_surface_get_data(from);
  const int fine_stride = cairo_image_surface_get_stride(from);
  unsigned char* coarse = cairo_image_surface_get_data(to);
  const int width = cairo_image_surface_get_width(to), height = cairo_image_surface_get_height(to);
  const int stride = cairo_image_surface_get_stride(to);
  const int fine_width = cairo_image_surface_get_width(from), fine_height = cairo_image_surface_get_height(from);
  const int area = factor * factor;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int sum = 0;
      for (int fy = y * factor; fy < std::min(fine_height, (y + 1) * factor); ++fy) {
        const unsigned char* row = fine + size_t(fy) * fine_stride;
        for (int fx = x * factor; fx < std::min(fine_width, (x + 1) * factor); ++fx) sum += row[fx];
      }
      coarse[size_t(y) * stride + x] = static_cast<unsigned char>((sum + area / 2) / area);
    }
  }
  cairo_surface_mark_dirty(to);
}

// The runs a row of pixels at a time, left to right. The printer gives them a column at
// a time, each overlapping the last one's rows, and a row read back at once after it was
// written waits for the write. Adding ink is the same in any order.
std::vector<uint32_t> RowOrder(const PrintedPage& page, int dpi, int height) {
  const auto row = [&](const DotRun& run) { return size_t(std::clamp(At(run.y, dpi).whole, 0, height - 1)); };
  std::vector<uint32_t> first(size_t(height) + 1);
  for (const DotRun& run : page.runs) ++first[row(run) + 1];
  for (size_t y = 1; y < first.size(); ++y) first[y] += first[y - 1];
  std::vector<uint32_t> order(page.runs.size());
  for (uint32_t i = 0; i < page.runs.size(); ++i) order[first[row(page.runs[i])]++] = i;
  return order;
}

}  // namespace

cairo_surface_t* PageInk(const PrintedPage& page, int dpi) {
  cairo_surface_t* ink = BlankPage(page.paper, dpi);
  if (ink == nullptr) return nullptr;
  int32_t narrowest = kUnitsPerInch;
  for (const DotRun& run : page.runs) narrowest = std::min(narrowest, run.diameter);
  const int factor = std::max(1, static_cast<int>(std::ceil(kFinestDot * kUnitsPerInch / (double(narrowest) * dpi))));
  if (factor == 1) {
    DotShapes shapes(dpi);
    RasterisePage(page, shapes, ink);
    return ink;
  }
  cairo_surface_t* fine = BlankPage(page.paper, dpi * factor);
  if (fine == nullptr) {
    cairo_surface_destroy(ink);
    return nullptr;
  }
  DotShapes shapes(dpi * factor);
  RasterisePage(page, shapes, fine);
  Shrink(fine, ink, factor);
  cairo_surface_destroy(fine);
  return ink;
}

void RasterisePage(const PrintedPage& page, DotShapes& shapes, cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const Ink ink{cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
                cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface)};
  const int dpi = shapes.dpi();
  for (const uint32_t index : RowOrder(page, dpi, ink.height)) {
    const DotRun& run = page.runs[index];
    const int32_t length = (run.count - 1) * run.pitch;
    const Pixel x0 = At(run.x, dpi), x1 = At(run.x + length, dpi), y = At(run.y, dpi);
    if (x0.whole == x1.whole) {
      const DotPart part = length == 0 ? DotPart::Dot : DotPart::Run;
      const DotShape& shape = shapes.get(part, run.diameter, x0.phase, y.phase, length);
      Stamp(ink, shape, x0.whole, y.whole, 0, shape.size - 1);
      continue;
    }
    // The stroke left of the last dot's column is the start's alone, right of the first
    // dot's column the end's alone.
    const DotShape& start = shapes.get(DotPart::RunStart, run.diameter, x0.phase, y.phase);
    const DotShape& end = shapes.get(DotPart::RunEnd, run.diameter, x1.phase, y.phase);
#if defined(__SSE2__)
    if (StampShortRun(ink, start, end, x0.whole, x1.whole, y.whole)) continue;
#endif
    Stamp(ink, start, x0.whole, y.whole, 0, start.reach);
    Band(ink, start, y.whole, x0.whole + 1, x1.whole - 1);
    Stamp(ink, end, x1.whole, y.whole, end.reach, end.size - 1);
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace kestrand::host
