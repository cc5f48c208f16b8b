// SPDX-License-Identifier: GPL-3.0-or-later
// Block images: capture a rectangle of the active page and put it back elsewhere.
#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "machine/bit_rows.h"
#include "machine/graphics.h"

namespace kestrand::machine {

namespace {

constexpr size_t kHeaderBytes = 4;
constexpr int kPlaneOrder[4] = {3, 2, 1, 0};

size_t RowBytes(int width_px) { return BytesForPixels(width_px); }

// The page's planes in block order, to read, and to write pixel rows top..bottom.
using PlaneRows = std::array<uint8_t*, 4>;
using ConstPlaneRows = std::array<const uint8_t*, 4>;
ConstPlaneRows Planes(const Video& video, int page) {
  ConstPlaneRows rows;
  for (int i = 0; i < 4; ++i) rows[i] = video.plane(page, kPlaneOrder[i]).data();
  return rows;
}
PlaneRows Planes(Video& video, int page, int top, int bottom) {
  const std::array<uint8_t*, 4> planes = video.planes_for_rows(page, top, bottom);
  PlaneRows rows;
  for (int i = 0; i < 4; ++i) rows[i] = planes[size_t(kPlaneOrder[i])];
  return rows;
}

// Blocks a byte wide or less, the cursor and the markers among them: each row of a
// plane is one byte of the image over at most two bytes of the screen.
void PutNarrowBlock(const PlaneRows& planes, PixelPoint p, int width, int height, const uint8_t* at,
                    bool exclusive_or) {
  const int shift = p.x % 8;
  const uint16_t mask = uint16_t(uint16_t(0xFFFF << (16 - width)) >> shift);
  const uint8_t mask_first = uint8_t(mask >> 8), mask_second = uint8_t(mask);
  for (size_t y = size_t(p.y); y < size_t(p.y + height); ++y) {
    const size_t column = y * kBytesPerRow + size_t(p.x / 8);
    for (uint8_t* plane : planes) {
      const uint16_t bits = uint16_t(uint16_t(*at++ << 8) >> shift) & mask;
      uint8_t* row = plane + column;
      if (exclusive_or) {
        row[0] ^= uint8_t(bits >> 8);
        if (mask_second) row[1] ^= uint8_t(bits);
      } else {
        row[0] = Merge(row[0], uint8_t(bits >> 8), mask_first);
        if (mask_second) row[1] = Merge(row[1], uint8_t(bits), mask_second);
      }
    }
  }
}

#if defined(__SSE2__)
// The rows of a block taken 16 bytes at a time, each step joining two neighbouring bytes
// for every one. A row's last step ends on its last byte, over bytes its earlier steps
// wrote alike, and clears the bits past the width as it goes; a row narrower than a step
// writes past its end, which the next plane's row overwrites. Returns the rows left for the
// exact copy: those whose steps would pass the plane or the block.
size_t ReadRowsInSteps(const ConstPlaneRows& planes, int left, int width, size_t top, size_t bottom, uint8_t* at,
                       const uint8_t* block_end) {
  const int shift = left % 8;
  const size_t row_bytes = RowBytes(width), last = row_bytes > 16 ? row_bytes - 16 : 0;
  alignas(16) uint8_t tail[16];
  std::memset(tail, 0xFF, sizeof tail);
  if (width % 8 != 0) tail[row_bytes - 1 - last] = uint8_t(0xFF << (8 - width % 8));
  const __m128i tail_mask = Load16(tail);
  const ConstPlaneRows rows = planes;  // a copy kept in registers: a byte store may alias the caller's
  size_t y = top;
  for (; y <= bottom; ++y) {
    const size_t from = y * kBytesPerRow + size_t(left / 8);
    // A step reads the byte after its sixteen.
    if (from + last + 17 > size_t(kPlaneBytes) || at + 3 * row_bytes + last + 16 > block_end) break;
    const auto step = [&](size_t plane, size_t k) {
      const uint8_t* bytes = rows[plane] + from + k;
      return Joined(Load16(bytes), Load16(bytes + 1), shift);
    };
    // The four planes side by side in each step, in block order, so that a narrow row's
    // bytes past its end are overwritten by the next plane's.
    for (size_t k = 0; k < last; k += 16) {
#pragma GCC unroll 4
      for (size_t plane = 0; plane < 4; ++plane) Store16(at + plane * row_bytes + k, step(plane, k));
    }
#pragma GCC unroll 4
    for (size_t plane = 0; plane < 4; ++plane) {
      Store16(at + plane * row_bytes + last, _mm_and_si128(step(plane, last), tail_mask));
    }
    at += 4 * row_bytes;
  }
  return y;
}

// The rows of a block put 16 screen bytes at a time. A row's first and last steps read the
// screen's bytes and take the image's bits only where the block lands; the steps between
// lie wholly inside it and are stored as they are, or XORed on. The last step ends on the
// row's last byte and leaves alone the bytes the steps before it put; it runs first, so
// that its load of the screen waits on no store that half covers it. A row narrower than a
// step writes the screen's own bytes back past its end. Returns the rows left for the exact
// put: those whose steps would pass the plane or the block. The mode and whether the block
// lands on a byte's edge are apart, so that no step tests them.
template <bool kExclusiveOr, bool kShifted>
size_t PutRowsInSteps(const PlaneRows& planes, PixelPoint p, int width, int height, const uint8_t* at,
                      const uint8_t* block_end) {
  const int shift = p.x % 8;
  const size_t row_bytes = RowBytes(width);
  const size_t first = size_t(p.x / 8), span = size_t(p.x + width - 1) / 8 - first + 1;
  const size_t last = span > 16 ? span - 16 : 0;
  // Which screen bytes of the first and the last step take image bits, and which bits of
  // the edge bytes.
  alignas(16) uint8_t masks[kBytesPerRow + 16] = {};
  std::memset(masks, 0xFF, span);
  masks[0] &= SpanMask(shift, 7);
  masks[span - 1] &= SpanMask(0, (p.x + width - 1) % 8);
  const __m128i first_mask = Load16(masks);
  std::memset(masks, 0, (last + 15) / 16 * 16);
  const __m128i last_mask = Load16(masks + last);
  // Step k of a plane row reads image bytes k - 1 to k + 15 of that row.
  const auto value_at = [&](const uint8_t* row, size_t k) {
    return kShifted ? Joined(Load16(row + k - 1), Load16(row + k), 8 - shift) : Load16(row + k);
  };
  const auto put = [&](uint8_t* screen, __m128i value, __m128i mask) {
    const __m128i old = Load16(screen), bits = _mm_and_si128(value, mask);
    Store16(screen, kExclusiveOr ? _mm_xor_si128(old, bits) : _mm_or_si128(_mm_andnot_si128(mask, old), bits));
  };
  const PlaneRows rows = planes;  // a copy kept in registers: a byte store may alias the caller's
  int y = p.y;
  for (; y < p.y + height; ++y) {
    const size_t to = size_t(y) * kBytesPerRow + first;
    if (to + last + 16 > size_t(kPlaneBytes) || at + 3 * row_bytes + last + 16 > block_end) break;
    // The four planes side by side in each step, the last steps first.
#pragma GCC unroll 4
    for (size_t plane = 0; plane < 4; ++plane) {
      put(rows[plane] + to + last, value_at(at + plane * row_bytes, last), last_mask);
    }
    if (last > 0) {
#pragma GCC unroll 4
      for (size_t plane = 0; plane < 4; ++plane) put(rows[plane] + to, value_at(at + plane * row_bytes, 0), first_mask);
      for (size_t k = 16; k < last; k += 16) {
#pragma GCC unroll 4
        for (size_t plane = 0; plane < 4; ++plane) {
          uint8_t* screen = rows[plane] + to + k;
          const __m128i value = value_at(at + plane * row_bytes, k);
          Store16(screen, kExclusiveOr ? _mm_xor_si128(Load16(screen), value) : value);
        }
      }
    }
    at += 4 * row_bytes;
  }
  return size_t(y - p.y);
}

size_t PutRowsInSteps(const PlaneRows& planes, PixelPoint p, int width, int height, const uint8_t* at,
                      const uint8_t* block_end, bool exclusive_or) {
  const bool shifted = p.x % 8 != 0;
  if (exclusive_or) {
    return shifted ? PutRowsInSteps<true, true>(planes, p, width, height, at, block_end)
                   : PutRowsInSteps<true, false>(planes, p, width, height, at, block_end);
  }
  return shifted ? PutRowsInSteps<false, true>(planes, p, width, height, at, block_end)
                 : PutRowsInSteps<false, false>(planes, p, width, height, at, block_end);
}
#endif

}  // namespace

size_t Graphics::block_size(int width_px, int height_px) {
  return kHeaderBytes + size_t(height_px) * 4 * RowBytes(width_px);
}

bool Graphics::get_block(float x1, float y1, float x2, float y2, std::vector<uint8_t>& block) const {
  const PixelPoint a = to_pixel(x1, y1), b = to_pixel(x2, y2);
  const int left = std::min(a.x, b.x), right = std::max(a.x, b.x);
  const int top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
  if (!inside_clip(left, top) || !inside_clip(right, bottom)) return false;
  const int width = right - left + 1, height = bottom - top + 1;
  // Every byte is written below; a reused block keeps its memory.
  block.resize(block_size(width, height));
  block[0] = uint8_t(width), block[1] = uint8_t(width >> 8);
  block[2] = uint8_t(height), block[3] = uint8_t(height >> 8);
  const ConstPlaneRows planes = Planes(std::as_const(video_), video_.active_page());
  const size_t row_bytes = RowBytes(width);
  uint8_t* at = block.data() + kHeaderBytes;
  size_t y = size_t(top);
#if defined(__SSE2__)
  if (left % 8 != 0) {
    y = ReadRowsInSteps(planes, left, width, y, size_t(bottom), at, block.data() + block.size());
    at += (y - size_t(top)) * 4 * row_bytes;
  }
#endif
  for (; y <= size_t(bottom); ++y) {
    for (const uint8_t* plane : planes) {
      ReadBits(plane + y * kBytesPerRow, left, width, at);
      at += row_bytes;
    }
  }
  return true;
}

bool Graphics::put_block(float x, float y, std::span<const uint8_t> block, PutMode mode) {
  if (block.size() < kHeaderBytes) return false;
  const int width = block[0] | block[1] << 8, height = block[2] | block[3] << 8;
  if (width == 0 || height == 0 || block.size() < block_size(width, height)) return false;
  const PixelPoint p = to_pixel(x, y);
  if (!inside_clip(p.x, p.y) || !inside_clip(p.x + width - 1, p.y + height - 1)) return false;
  const PlaneRows planes = Planes(video_, video_.active_page(), p.y, p.y + height - 1);
  const size_t row_bytes = RowBytes(width);
  const bool exclusive_or = mode == PutMode::Xor;
  const uint8_t* at = block.data() + kHeaderBytes;
  if (width <= 8) {
    PutNarrowBlock(planes, p, width, height, at, exclusive_or);
    video_.touch();
    return true;
  }
  size_t row = size_t(p.y);
#if defined(__SSE2__)
  // The first step of a row reads the byte before it: the header's or the last row's.
  const size_t stepped = PutRowsInSteps(planes, p, width, height, at, block.data() + block.size(), exclusive_or);
  row += stepped;
  at += stepped * 4 * row_bytes;
#endif
  for (; row < size_t(p.y + height); ++row) {
    for (uint8_t* plane : planes) {
      WriteBits(plane + row * kBytesPerRow, p.x, width, at, exclusive_or);
      at += row_bytes;
    }
  }
  video_.touch();
  return true;
}

}  // namespace kestrand::machine
