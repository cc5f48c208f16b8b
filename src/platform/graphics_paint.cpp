// Tiled boundary fill. A span fill over a visited bitmap: each maximal run of fillable
// pixels is found, painted and stacked exactly once, so the stack never holds more runs
// than the clipped screen area can contain, and that worst case is reserved up front.
// Pixels painted by the fill are always visited, so an unvisited pixel still shows its
// colour from before the fill: that is how a painted pixel is told from a border pixel.
#include <algorithm>
#include <vector>

#include "platform/graphics.h"

namespace kestrand::platform {

namespace {

struct Run {
  int16_t y, x1, x2;
};

}  // namespace

bool Graphics::paint(float x, float y, std::span<const uint8_t> tile, uint8_t border) {
  const PixelPoint seed = to_pixel(x, y);
  if (!inside_clip(seed.x, seed.y)) return false;
  const int page = video_.active_page();
  const int tile_rows = std::max<int>(1, int((tile.size() + 3) / 4));
  std::vector<uint8_t> visited(kPlaneBytes, 0);

  auto fillable = [&](int px, int py) {
    const int at = py * kBytesPerRow + px / 8;
    const uint8_t bit = uint8_t(0x80 >> (px % 8));
    if (visited[at] & bit) return false;
    bool is_border = true;
    for (int p = 0; p < 4 && is_border; ++p) {
      is_border = bool(video_.plane(page, p)[at] & bit) == bool(border >> p & 1);
    }
    return !is_border;
  };

  const int clip_width = clip_x2_ - clip_x1_ + 1, clip_height = clip_y2_ - clip_y1_ + 1;
  std::vector<Run> stack;
  // Runs on one row are separated by at least one blocking pixel.
  stack.reserve(size_t(clip_height) * size_t((clip_width + 1) / 2));

  auto take_run = [&](int px, int py) {
    int x1 = px, x2 = px;
    while (x1 > clip_x1_ && fillable(x1 - 1, py)) --x1;
    while (x2 < clip_x2_ && fillable(x2 + 1, py)) ++x2;
    for (int i = x1; i <= x2; ++i) visited[py * kBytesPerRow + i / 8] |= uint8_t(0x80 >> (i % 8));
    const size_t row_at = size_t(py % tile_rows) * 4;
    uint8_t bytes[4];
    for (size_t p = 0; p < 4; ++p) bytes[p] = row_at + p < tile.size() ? tile[row_at + p] : 0;
    fill_row(py, x1, x2, bytes);
    stack.push_back({int16_t(py), int16_t(x1), int16_t(x2)});
    return x2;
  };

  if (fillable(seed.x, seed.y)) take_run(seed.x, seed.y);
  while (!stack.empty()) {
    const Run run = stack.back();
    stack.pop_back();
    for (int ny : {run.y - 1, run.y + 1}) {
      if (ny < clip_y1_ || ny > clip_y2_) continue;
      for (int px = run.x1; px <= run.x2; ++px) {
        if (fillable(px, ny)) px = take_run(px, ny);
      }
    }
  }
  video_.touch();
  return true;
}

}  // namespace kestrand::platform
