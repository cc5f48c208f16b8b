// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/graphics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "machine/bit_rows.h"

namespace kestrand::machine {

namespace {

// Far-off logical points map to far-off pixels; keeping them within this range leaves
// room for the 64-bit line arithmetic. It lies some hundred thousand inches off the
// screen even at the largest scale, far beyond where keys can take the cursor.
constexpr double kPixelLimit = 1 << 28;

void SolidBytes(uint8_t colour, uint8_t (&bytes)[4]) {
  for (int p = 0; p < 4; ++p) bytes[p] = (colour >> p & 1) ? 0xFF : 0x00;
}

}  // namespace

int RoundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  // In the default rounding mode, which nothing here changes, lrint rounds halves to even.
  return int(std::lrint(std::clamp(value, -kPixelLimit, kPixelLimit)));
}

Graphics::Graphics(Video& video) : video_(video) {}

void Graphics::set_clip(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  clip_x1_ = std::clamp(x1, 0, kScreenWidthPx - 1);
  clip_x2_ = std::clamp(x2, 0, kScreenWidthPx - 1);
  clip_y1_ = std::clamp(y1, 0, kScreenHeightPx - 1);
  clip_y2_ = std::clamp(y2, 0, kScreenHeightPx - 1);
}

void Graphics::reset_clip() { set_clip(0, 0, kScreenWidthPx - 1, kScreenHeightPx - 1); }

void Graphics::set_window(float x1, float y1, float x2, float y2) {
  // A window of no width or height has no mapping; the call is ignored.
  if (x1 == x2 || y1 == y2) return;
  window_active_ = true;
  win_x1_ = x1, win_y1_ = y1, win_x2_ = x2, win_y2_ = y2;
}

void Graphics::reset_window() { window_active_ = false; }

PixelPoint Graphics::to_pixel(float x, float y) const {
  if (!window_active_) return {RoundHalfEven(x), RoundHalfEven(y)};
  const double px = (double(x) - win_x1_) * (kScreenWidthPx - 1) / (double(win_x2_) - win_x1_);
  const double py = (double(y) - win_y1_) * (kScreenHeightPx - 1) / (double(win_y2_) - win_y1_);
  return {RoundHalfEven(px), RoundHalfEven(py)};
}

LogicalPoint Graphics::to_logical(int px, int py) const {
  if (!window_active_) return {float(px), float(py)};
  return {float(double(px) * (double(win_x2_) - win_x1_) / (kScreenWidthPx - 1) + win_x1_),
          float(double(py) * (double(win_y2_) - win_y1_) / (kScreenHeightPx - 1) + win_y1_)};
}

bool Graphics::inside_clip(int x, int y) const {
  return x >= clip_x1_ && x <= clip_x2_ && y >= clip_y1_ && y <= clip_y2_;
}

void Graphics::pset(float x, float y, uint8_t colour) {
  const PixelPoint p = to_pixel(x, y);
  if (inside_clip(p.x, p.y)) video_.set_pixel(video_.active_page(), p.x, p.y, colour);
}

void Graphics::draw_line_px(PixelPoint first, PixelPoint last, uint8_t colour, uint16_t pattern) {
  const int64_t dx = int64_t(last.x) - first.x, dy = int64_t(last.y) - first.y;
  const bool x_major = std::llabs(dx) >= std::llabs(dy);
  const int64_t major_delta = x_major ? dx : dy, minor_delta = x_major ? dy : dx;
  const int64_t length = std::llabs(major_delta);  // pixels after the first
  const int64_t major_step = major_delta < 0 ? -1 : 1, minor_step = minor_delta < 0 ? -1 : 1;
  const int64_t major0 = x_major ? first.x : first.y, minor0 = x_major ? first.y : first.x;
  // Only the pixels whose major coordinate lies inside the clip are visited, so a line
  // reaching far off the screen costs no more than one across it.
  const int64_t lo = x_major ? clip_x1_ : clip_y1_, hi = x_major ? clip_x2_ : clip_y2_;
  int64_t i_from = major_step > 0 ? lo - major0 : major0 - hi;
  int64_t i_to = major_step > 0 ? hi - major0 : major0 - lo;
  i_from = std::max<int64_t>(i_from, 0);
  i_to = std::min(i_to, length);
  const int page = video_.active_page();
  if (x_major && minor_delta == 0 && major_step > 0 && length > 0) {
    if (first.y >= clip_y1_ && first.y <= clip_y2_ && i_from <= i_to) {
      draw_row_px(first.y, int(first.x + i_from), int(first.x + i_to), int(i_from % 16), colour, pattern);
    }
    return;
  }
  if (!x_major && minor_delta == 0) {
    if (first.x >= clip_x1_ && first.x <= clip_x2_ && i_from <= i_to) {
      draw_column_px(first.x, int(first.y + i_from * major_step), int(major_step), int(i_to - i_from + 1),
                     int(i_from % 16), colour, pattern);
    }
    return;
  }
  for (int64_t i = i_from; i <= i_to; ++i) {
    if (!(pattern >> (15 - i % 16) & 1)) continue;
    // The minor coordinate is i * minor / major rounded to nearest: the pixels an
    // incremental (Bresenham) walk would choose.
    const int64_t minor_offset =
        length == 0 || minor_delta == 0 ? 0 : (2 * i * std::llabs(minor_delta) + length) / (2 * length);
    const int64_t major = major0 + i * major_step, minor = minor0 + minor_offset * minor_step;
    const int64_t x = x_major ? major : minor, y = x_major ? minor : major;
    if (x >= clip_x1_ && x <= clip_x2_ && y >= clip_y1_ && y <= clip_y2_) {
      video_.set_pixel(page, int(x), int(y), colour);
    }
  }
}

void Graphics::draw_column_px(int x, int y, int step, int count, int phase, uint8_t colour, uint16_t pattern) {
  const int page = video_.active_page();
  const uint8_t bit = uint8_t(0x80 >> (x % 8));
  const ptrdiff_t stride = ptrdiff_t(step) * kBytesPerRow;
  const size_t start = size_t(y) * kBytesPerRow + size_t(x / 8);
  const int end = y + step * (count - 1);
  const std::array<uint8_t*, 4> planes = video_.planes_for_rows(page, std::min(y, end), std::max(y, end));
  uint8_t* const p0 = planes[0] + start;
  uint8_t* const p1 = planes[1] + start;
  uint8_t* const p2 = planes[2] + start;
  uint8_t* const p3 = planes[3] + start;
  const uint8_t s0 = colour & 1 ? bit : 0, s1 = colour & 2 ? bit : 0, s2 = colour & 4 ? bit : 0, s3 = colour & 8 ? bit : 0;
  uint8_t differ = 0;
  const auto put = [bit, &differ](uint8_t& byte, uint8_t set) {
    differ |= (byte & bit) ^ set;
    byte = uint8_t((byte & ~bit) | set);
  };
  // All four planes a row at a time, the pattern's bit tested once for them.
  for (int i = 0; i < count; ++i) {
    if (pattern != 0xFFFF && !(pattern >> (15 - (phase + i) % 16) & 1)) continue;
    const ptrdiff_t at = i * stride;
    put(p0[at], s0), put(p1[at], s1), put(p2[at], s2), put(p3[at], s3);
  }
  // As with single pixels: only a change of the picture asks a host to redraw.
  if (differ) video_.touch();
}

void Graphics::draw_row_px(int y, int x1, int x2, int phase, uint8_t colour, uint16_t pattern) {
  const int first = x1 / 8, last = x2 / 8;
  const std::array<uint8_t*, 4> planes = video_.planes_for_rows(video_.active_page(), y, y);
  if (pattern == 0xFFFF && last - first > 1) {
    uint8_t differ = 0;
    for (int p = 0; p < 4; ++p) {
      uint8_t* row = planes[size_t(p)] + size_t(y) * kBytesPerRow;
      const uint8_t solid = (colour >> p & 1) ? 0xFF : 0x00;
      const uint8_t head = Merge(row[first], solid, SpanMask(x1 % 8, 7));
      const uint8_t tail = Merge(row[last], solid, SpanMask(0, x2 % 8));
      differ |= uint8_t((row[first] ^ head) | (row[last] ^ tail));
      row[first] = head, row[last] = tail;
      for (int column = first + 1; column < last; ++column) {
        differ |= row[column] ^ solid;
        row[column] = solid;
      }
    }
    if (differ) video_.touch();
    return;
  }
  // The pattern twice over, so that any 8 of its bits in a row start at one shift.
  const uint32_t doubled = uint32_t(pattern) << 16 | pattern;
  std::array<uint8_t, kBytesPerRow> masks;
  for (int column = first; column <= last; ++column) {
    const int from = std::max(x1, column * 8), to = std::min(x2, column * 8 + 7);
    const int i = (phase + from - x1) % 16;
    const uint8_t bits = uint8_t((doubled << i) >> 24);  // pixels from, from + 1, ... leftmost first
    masks[size_t(column)] = uint8_t(bits >> (from % 8)) & SpanMask(from % 8, to % 8);
  }
  uint8_t differ = 0;
  for (int p = 0; p < 4; ++p) {
    uint8_t* row = planes[size_t(p)] + size_t(y) * kBytesPerRow;
    const uint8_t solid = (colour >> p & 1) ? 0xFF : 0x00;
    for (int column = first; column <= last; ++column) {
      const uint8_t next = Merge(row[column], solid, masks[size_t(column)]);
      differ |= row[column] ^ next;
      row[column] = next;
    }
  }
  // As with single pixels: only a change of the picture asks a host to redraw.
  if (differ) video_.touch();
}

void Graphics::line(float x1, float y1, float x2, float y2, uint8_t colour, uint16_t pattern) {
  const PixelPoint a = to_pixel(x1, y1), b = to_pixel(x2, y2);
  if (a.x < b.x) draw_line_px(a, b, colour, pattern);
  else draw_line_px(b, a, colour, pattern);  // the smaller x first; equal x: second point first
}

void Graphics::box(float x1, float y1, float x2, float y2, uint8_t colour, uint16_t pattern) {
  const PixelPoint a = to_pixel(x1, y1), b = to_pixel(x2, y2);
  const int left = std::min(a.x, b.x), right = std::max(a.x, b.x);
  const int top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
  draw_line_px({left, a.y}, {right, a.y}, colour, pattern);
  if (pattern == 0xFFFF && a.x != b.x) {
    // Every side in one colour: the order they are drawn in leaves the same pixels.
    draw_line_px({left, b.y}, {right, b.y}, colour, pattern);
    draw_solid_sides_px(left, right, top, bottom, colour);
    return;
  }
  draw_line_px({b.x, bottom}, {b.x, top}, colour, pattern);
  draw_line_px({left, b.y}, {right, b.y}, colour, pattern);
  draw_line_px({a.x, bottom}, {a.x, top}, colour, pattern);
}

void Graphics::draw_solid_sides_px(int left, int right, int top, int bottom, uint8_t colour) {
  top = std::max(top, clip_y1_), bottom = std::min(bottom, clip_y2_);
  const bool left_in = left >= clip_x1_ && left <= clip_x2_, right_in = right >= clip_x1_ && right <= clip_x2_;
  if (top > bottom || (!left_in && !right_in)) return;
  if (!left_in || !right_in) {
    draw_column_px(left_in ? left : right, top, 1, bottom - top + 1, 0, colour, 0xFFFF);
    return;
  }
  // The right side's byte of a row and the left side's of the next lie side by side when
  // the sides reach the row's ends: a row at a time, both sides touch few cache lines.
  const std::array<uint8_t*, 4> planes = video_.planes_for_rows(video_.active_page(), top, bottom);
  const uint8_t left_bit = uint8_t(0x80 >> (left % 8)), right_bit = uint8_t(0x80 >> (right % 8));
  uint8_t differ = 0;
  for (int p = 0; p < 4; ++p) {
    uint8_t* row = planes[size_t(p)] + size_t(top) * kBytesPerRow;
    const bool set = colour >> p & 1;
    const uint8_t left_set = set ? left_bit : 0, right_set = set ? right_bit : 0;
    for (int y = top; y <= bottom; ++y, row += kBytesPerRow) {
      uint8_t& l = row[left / 8];
      differ |= (l & left_bit) ^ left_set;
      l = uint8_t((l & ~left_bit) | left_set);
      uint8_t& r = row[right / 8];
      differ |= (r & right_bit) ^ right_set;
      r = uint8_t((r & ~right_bit) | right_set);
    }
  }
  if (differ) video_.touch();
}

void Graphics::fill_row(int y, int x1, int x2, const uint8_t (&plane_bytes)[4]) {
  const std::array<uint8_t*, 4> planes = video_.planes_for_rows(video_.active_page(), y, y);
  for (int p = 0; p < 4; ++p) FillBits(planes[size_t(p)] + size_t(y) * kBytesPerRow, x1, x2, plane_bytes[p]);
}

void Graphics::fill_box(float x1, float y1, float x2, float y2, uint8_t colour) {
  const PixelPoint a = to_pixel(x1, y1), b = to_pixel(x2, y2);
  const int left = std::max(std::min(a.x, b.x), clip_x1_);
  const int right = std::min(std::max(a.x, b.x), clip_x2_);
  const int top = std::max(std::min(a.y, b.y), clip_y1_);
  const int bottom = std::min(std::max(a.y, b.y), clip_y2_);
  if (left > right || top > bottom) return;
  uint8_t bytes[4];
  SolidBytes(colour, bytes);
  if (left / 8 == 0 && right / 8 == kBytesPerRow - 1 && bottom > top) {
    // Rows that reach both edge bytes lie end to end in the plane: one run of bytes for the
    // whole box, then the edge bytes mended from what they held.
    const std::array<uint8_t*, 4> planes = video_.planes_for_rows(video_.active_page(), top, bottom);
    const uint8_t left_mask = SpanMask(left % 8, 7), right_mask = SpanMask(0, right % 8);
    for (int p = 0; p < 4; ++p) {
      uint8_t* plane = planes[size_t(p)];
      std::array<uint8_t, 2 * kScreenHeightPx> edges;
      for (int y = top; y <= bottom; ++y) {
        edges[size_t(2 * y)] = plane[y * kBytesPerRow];
        edges[size_t(2 * y + 1)] = plane[y * kBytesPerRow + kBytesPerRow - 1];
      }
      std::memset(plane + top * kBytesPerRow, bytes[p], size_t(bottom - top + 1) * kBytesPerRow);
      for (int y = top; y <= bottom; ++y) {
        plane[y * kBytesPerRow] = Merge(edges[size_t(2 * y)], bytes[p], left_mask);
        plane[y * kBytesPerRow + kBytesPerRow - 1] = Merge(edges[size_t(2 * y + 1)], bytes[p], right_mask);
      }
    }
  } else {
    for (int y = top; y <= bottom; ++y) fill_row(y, left, right, bytes);
  }
  video_.touch();
}

}  // namespace kestrand::machine
