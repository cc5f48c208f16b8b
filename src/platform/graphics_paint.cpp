// Tiled boundary fill. A span fill over a visited bitmap: each maximal run of fillable
// pixels is found, painted and stacked exactly once, so the stack never holds more runs
// than the clipped screen area can contain, and that worst case is reserved up front.
// Pixels painted by the fill are always visited, so an unvisited pixel still shows its
// colour from before the fill: that is how a painted pixel is told from a border pixel.
// Runs are looked for and walked eight pixels at a time, through masks of the pixels
// still open in a byte column.
#include <algorithm>
#include <bit>
#include <vector>

#include "platform/bit_rows.h"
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
  const uint8_t* planes[4];
  uint8_t border_bytes[4];
  for (int p = 0; p < 4; ++p) {
    planes[p] = video_.plane(page, p).data();
    border_bytes[p] = (border >> p & 1) ? 0xFF : 0x00;
  }

  // The pixels of byte column `column` in row `py` that are neither visited nor of the
  // border colour, inside the clip.
  const int first_column = clip_x1_ / 8, last_column = clip_x2_ / 8;
  const uint8_t first_mask = SpanMask(clip_x1_ % 8, 7), last_mask = SpanMask(0, clip_x2_ % 8);
  auto open = [&](int column, int py) {
    const int at = py * kBytesPerRow + column;
    uint8_t differs = 0;
    for (int p = 0; p < 4; ++p) differs |= uint8_t(planes[p][at] ^ border_bytes[p]);
    uint8_t mask = uint8_t(differs & ~visited[at]);
    if (column == first_column) mask &= first_mask;
    if (column == last_column) mask &= last_mask;
    return mask;
  };

  const int clip_width = clip_x2_ - clip_x1_ + 1, clip_height = clip_y2_ - clip_y1_ + 1;
  std::vector<Run> stack;
  // Runs on one row are separated by at least one blocking pixel.
  stack.reserve(size_t(clip_height) * size_t((clip_width + 1) / 2));

  // The run through the open pixel (px, py): walked out to both sides, marked, painted
  // and stacked. Returns its last pixel.
  auto take_run = [&](int px, int py) {
    int x1 = px, x2 = px;
    // Leftwards: the open pixels just left of x1 in its byte, then whole bytes.
    while (x1 > clip_x1_) {
      const int column = (x1 - 1) / 8, left_of = x1 - column * 8;  // pixels of the byte before x1
      const uint8_t bits = uint8_t(open(column, py) >> (8 - left_of));
      const int run = std::min(std::countr_one(bits), left_of);
      x1 -= run;
      if (run < left_of) break;
    }
    while (x2 < clip_x2_) {
      const int column = (x2 + 1) / 8, from = (x2 + 1) - column * 8;
      const uint8_t bits = uint8_t(open(column, py) << from);
      const int run = std::min(std::countl_one(bits), 8 - from);
      x2 += run;
      if (run < 8 - from) break;
    }
    FillBits(&visited[size_t(py) * kBytesPerRow], x1, x2, 0xFF);
    const size_t row_at = size_t(py % tile_rows) * 4;
    uint8_t bytes[4];
    for (size_t p = 0; p < 4; ++p) bytes[p] = row_at + p < tile.size() ? tile[row_at + p] : 0;
    fill_row(py, x1, x2, bytes);
    stack.push_back({int16_t(py), int16_t(x1), int16_t(x2)});
    return x2;
  };

  if (open(seed.x / 8, seed.y) & (0x80 >> (seed.x % 8))) take_run(seed.x, seed.y);
  while (!stack.empty()) {
    const Run run = stack.back();
    stack.pop_back();
    for (int ny : {run.y - 1, run.y + 1}) {
      if (ny < clip_y1_ || ny > clip_y2_) continue;
      // Each open pixel above or below the run starts a run of its own, unless an earlier
      // one already took it in.
      for (int px = run.x1; px <= run.x2;) {
        const int column = px / 8;
        const uint8_t bits = uint8_t(open(column, ny) & SpanMask(px % 8, std::min(run.x2 - column * 8, 7)));
        if (bits == 0) {
          px = column * 8 + 8;
          continue;
        }
        px = take_run(column * 8 + std::countl_zero(bits), ny) + 1;
      }
    }
  }
  video_.touch();
  return true;
}

}  // namespace kestrand::platform
