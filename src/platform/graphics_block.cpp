// Block images: capture a rectangle of the active page and put it back elsewhere.
#include <algorithm>

#include "platform/bit_rows.h"
#include "platform/graphics.h"

namespace kestrand::platform {

namespace {

constexpr size_t kHeaderBytes = 4;
constexpr int kPlaneOrder[4] = {3, 2, 1, 0};

size_t RowBytes(int width_px) { return BytesForPixels(width_px); }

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
  block.assign(block_size(width, height), 0);
  block[0] = uint8_t(width), block[1] = uint8_t(width >> 8);
  block[2] = uint8_t(height), block[3] = uint8_t(height >> 8);
  const int page = video_.active_page();
  size_t at = kHeaderBytes;
  for (int y = top; y <= bottom; ++y) {
    for (int plane : kPlaneOrder) {
      ReadBits(&video_.plane(page, plane)[size_t(y) * kBytesPerRow], left, width, &block[at]);
      at += RowBytes(width);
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
  const int page = video_.active_page();
  size_t at = kHeaderBytes;
  for (int row = 0; row < height; ++row) {
    for (int plane : kPlaneOrder) {
      WriteBits(&video_.plane(page, plane)[size_t(p.y + row) * kBytesPerRow], p.x, width, &block[at],
                mode == PutMode::Xor);
      at += RowBytes(width);
    }
  }
  video_.touch();
  return true;
}

}  // namespace kestrand::platform
