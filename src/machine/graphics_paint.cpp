// SPDX-License-Identifier: GPL-3.0-or-later
// Tiled boundary fill. A span fill over a visited bitmap: each maximal run of fillable
// pixels is found, painted and stacked exactly once, so the stack never holds more runs
// than the clipped screen area can contain, and that worst case is reserved up front.
// Pixels painted by the fill are always visited, so an unvisited pixel still shows its
// colour from before the fill: that is how a painted pixel is told from a border pixel.
// Runs are looked for and walked 64 pixels at a time, through words of the pixels still
// open, leftmost pixel in the top bit.
#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "machine/bit_rows.h"
#include "machine/graphics.h"

namespace kestrand::machine {

namespace {

// A run, and the run of the row it was found from (`from_dy` 0 for the seed's): that row
// is all painted and visited over the parent's extent, so only the rest needs looking at.
struct Run {
  int16_t y, x1, x2;
  int16_t parent_x1, parent_x2;
  int8_t from_dy;
};

constexpr int kWordPx = 64;

// Eight bytes of a row from `column` on as one word, the first byte on top; bytes past the
// row's end read as 0.
uint64_t LoadWord(const uint8_t* row, int column) {
  uint64_t word = 0;
  if (column + 8 <= kBytesPerRow) return LoadPixels(row + column);
  for (int i = 0; i < 8; ++i) word = word << 8 | (column + i < kBytesPerRow ? row[column + i] : 0);
  return word;
}

}  // namespace

bool Graphics::paint(float x, float y, std::span<const uint8_t> tile, uint8_t border) {
  const PixelPoint seed = to_pixel(x, y);
  if (!inside_clip(seed.x, seed.y)) return false;
  const int page = video_.active_page();
  const int tile_rows = std::max<int>(1, int((tile.size() + 3) / 4));
  std::vector<uint8_t> visited(kPlaneBytes, 0);
  // The fill stays inside the clip.
  const std::array<uint8_t*, 4> planes = video_.planes_for_rows(page, clip_y1_, clip_y2_);
  uint64_t border_words[4];
  for (int p = 0; p < 4; ++p) border_words[p] = (border >> p & 1) ? ~uint64_t(0) : 0;

  // The open pixels of row py from byte column `column` on: neither visited, nor of the
  // border colour, nor outside the clip. Pixel column * 8 + i is bit 63 - i.
  auto open_from_column = [&](int column, int py) {
    const size_t row = size_t(py) * kBytesPerRow;
    uint64_t differs = 0;
    for (int p = 0; p < 4; ++p) differs |= LoadWord(planes[p] + row, column) ^ border_words[p];
    uint64_t open = differs & ~LoadWord(&visited[row], column);
    const int first_px = column * 8;
    if (clip_x1_ > first_px) open &= clip_x1_ - first_px >= kWordPx ? 0 : ~uint64_t(0) >> (clip_x1_ - first_px);
    if (clip_x2_ < first_px + kWordPx - 1) open &= clip_x2_ < first_px ? 0 : ~uint64_t(0) << (first_px + kWordPx - 1 - clip_x2_);
    return open;
  };
  // From pixel px rightwards: bit 63 is px; `count` pixels are told, the rest read closed.
  auto open_rightwards = [&](int px, int py, int& count) {
    count = kWordPx - px % 8;
    return open_from_column(px / 8, py) << (px % 8);
  };
  // From pixel px leftwards: bit 0 is px, bit i is px - i; `count` pixels are told.
  auto open_leftwards = [&](int px, int py, int& count) {
    const int column = std::max(0, px / 8 - 7);
    const int last_bit = px - column * 8;  // px's place counted from the word's top
    count = last_bit + 1;
    return open_from_column(column, py) >> (kWordPx - 1 - last_bit);
  };

  const int clip_width = clip_x2_ - clip_x1_ + 1, clip_height = clip_y2_ - clip_y1_ + 1;
  std::vector<Run> stack;
  // Runs on one row are separated by at least one blocking pixel.
  stack.reserve(size_t(clip_height) * size_t((clip_width + 1) / 2));

  // The run through the open pixel (px, py): walked out to both sides, marked, painted
  // and stacked. Returns its last pixel.
  auto take_run = [&](int px, int py, const Run& parent) {
    int x1 = px, x2 = px, count = 0;
    while (x1 > clip_x1_) {
      const int run = std::countr_one(open_leftwards(x1 - 1, py, count));
      x1 -= std::min(run, count);
      if (run < count) break;
    }
    while (x2 < clip_x2_) {
      const int run = std::countl_one(open_rightwards(x2 + 1, py, count));
      x2 += std::min(run, count);
      if (run < count) break;
    }
    FillBits(&visited[size_t(py) * kBytesPerRow], x1, x2, 0xFF);
    const size_t row_at = size_t(py % tile_rows) * 4;
    for (size_t p = 0; p < 4; ++p) {
      FillBits(planes[p] + size_t(py) * kBytesPerRow, x1, x2, row_at + p < tile.size() ? tile[row_at + p] : 0);
    }
    stack.push_back({int16_t(py), int16_t(x1), int16_t(x2), parent.x1, parent.x2, int8_t(py - parent.y)});
    return x2;
  };

  // Each open pixel of row ny between x1 and x2 starts a run of its own, unless an earlier
  // one already took it in.
  auto take_runs_between = [&](int x1, int x2, int ny, const Run& parent) {
    int count = 0;
    for (int px = x1; px <= x2;) {
      uint64_t open = open_rightwards(px, ny, count);
      count = std::min(count, x2 - px + 1);
      if (count < kWordPx) open &= ~(~uint64_t(0) >> count);
      if (open == 0) {
        px += count;
        continue;
      }
      px = take_run(px + std::countl_zero(open), ny, parent) + 1;
    }
  };

  int count = 0;
  if (open_rightwards(seed.x, seed.y, count) >> 63) {
    take_run(seed.x, seed.y, Run{int16_t(seed.y), 0, -1, 0, -1, 0});
  }
  while (!stack.empty()) {
    const Run run = stack.back();
    stack.pop_back();
    for (int dy : {-1, 1}) {
      const int ny = run.y + dy;
      if (ny < clip_y1_ || ny > clip_y2_) continue;
      if (dy != -run.from_dy) {
        take_runs_between(run.x1, run.x2, ny, run);
        continue;
      }
      take_runs_between(run.x1, std::min<int>(run.x2, run.parent_x1 - 1), ny, run);
      take_runs_between(std::max<int>(run.x1, run.parent_x2 + 1), run.x2, ny, run);
    }
  }
  video_.touch();
  return true;
}

}  // namespace kestrand::machine
