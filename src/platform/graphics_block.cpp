// Block images: capture a rectangle of the active page and put it back elsewhere.
#include <algorithm>
#include <array>

#include "platform/bit_rows.h"
#include "platform/graphics.h"

namespace kestrand::platform {

namespace {

// Width and height, two bytes each with the low byte first: 320 by 200 is stored as 40 01 C8 00 in
// hexadecimal.
constexpr size_t kHeaderBytes = 4;
// Capture and drawing both take their planes in this order, so changing it would swap the colours
// of blocks already stored.
constexpr int kPlaneOrder[4] = {3, 2, 1, 0};

size_t RowBytes(int width_px) { return BytesForPixels(width_px); }

// The page's planes in block order.
using PlaneRows = std::array<uint8_t*, 4>;
PlaneRows Planes(Video& video, int page) {
  PlaneRows rows;
  for (int i = 0; i < 4; ++i) rows[i] = video.plane(page, kPlaneOrder[i]).data();
  return rows;
}

// Blocks a byte wide or less, the cursor and the markers among them: each row of a
// plane is one byte of the image over at most two bytes of the screen.
void PutNarrowBlock(const PlaneRows& planes, PixelPoint p, int width, int height, const uint8_t* at,
                    bool exclusive_or) {
  const int shift = p.x % 8;
  // The mask marks the block's pixels across two screen bytes. For x = 13 and width 5 the shift is
  // 5 and 0xF800 becomes 0x07C0: three pixels in the first byte, two in the second. The width must
  // be 1 to 8.
  const uint16_t mask = uint16_t(uint16_t(0xFFFF << (16 - width)) >> shift);
  const uint8_t mask_first = uint8_t(mask >> 8), mask_second = uint8_t(mask);
  for (size_t y = size_t(p.y); y < size_t(p.y + height); ++y) {
    const size_t column = y * kBytesPerRow + size_t(p.x / 8);
    for (uint8_t* plane : planes) {
      const uint16_t bits = uint16_t(uint16_t(*at++ << 8) >> shift) & mask;
      uint8_t* row = plane + column;
      if (exclusive_or) {
        row[0] ^= uint8_t(bits >> 8);
        // When the block ends in the first byte the second is left alone; in the last column it
        // would belong to the next row, or lie past the plane.
        if (mask_second) row[1] ^= uint8_t(bits);
      } else {
        row[0] = Merge(row[0], uint8_t(bits >> 8), mask_first);
        if (mask_second) row[1] = Merge(row[1], uint8_t(bits), mask_second);
      }
    }
  }
}

}  // namespace

// Each row holds four plane rows of whole bytes, so a block of 8 by 16 takes 4 + 16 * 4 * 1 = 68
// bytes.
size_t Graphics::block_size(int width_px, int height_px) {
  return kHeaderBytes + size_t(height_px) * 4 * RowBytes(width_px);
}

// The corners may come in any order and both belong to the block, hence the + 1 in width and
// height. If either sorted corner is outside the clip area, the call fails and leaves the caller's
// block as it was.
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
  const PlaneRows planes = Planes(video_, video_.active_page());
  const size_t row_bytes = RowBytes(width);
  uint8_t* at = block.data() + kHeaderBytes;
  for (size_t y = size_t(top); y <= size_t(bottom); ++y) {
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
  // The size is checked against the header before any pixel is read. A longer block is accepted
  // and its surplus ignored, so a buffer may be larger than its image.
  if (width == 0 || height == 0 || block.size() < block_size(width, height)) return false;
  const PixelPoint p = to_pixel(x, y);
  // A block is drawn whole or not at all; one that crosses the clip edge changes nothing.
  if (!inside_clip(p.x, p.y) || !inside_clip(p.x + width - 1, p.y + height - 1)) return false;
  const PlaneRows planes = Planes(video_, video_.active_page());
  const size_t row_bytes = RowBytes(width);
  // Any mode other than Xor replaces what is on the screen. Drawing the same block twice with Xor
  // restores it.
  const bool exclusive_or = mode == PutMode::Xor;
  const uint8_t* at = block.data() + kHeaderBytes;
  if (width <= 8) {
    PutNarrowBlock(planes, p, width, height, at, exclusive_or);
    video_.touch();
    return true;
  }
  for (size_t y = size_t(p.y); y < size_t(p.y + height); ++y) {
    for (uint8_t* plane : planes) {
      WriteBits(plane + y * kBytesPerRow, p.x, width, at, exclusive_or);
      at += row_bytes;
    }
  }
  video_.touch();
  return true;
}

}  // namespace kestrand::platform
