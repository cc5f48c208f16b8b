// SPDX-License-Identifier: GPL-3.0-or-later
// Long winding regions for fill tests and benchmarks: the inside of the drawing area
// (pixels 1..638 x 1..334) walled in colour 2 with one-pixel corridors carved in colour 0.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "machine/graphics.h"

namespace kestrand::machine::testing {

// The editor's drawing area: clipped above the status row, framed in colour 2.
struct DrawingArea {
  DrawingArea() {
    video.set_mode(VideoMode::Ega640x350);
    g.set_clip(0, 0, 639, 335);
    g.box(0, 0, 639, 335, 2);
  }
  Video video;
  Graphics g{video};
};

inline void WallIn(Graphics& g) { g.fill_box(1, 1, 638, 334, 2); }

inline void CarveSerpentine(Graphics& g) {
  WallIn(g);
  for (int x = 1; x <= 637; x += 2) {
    g.line(float(x), 1, float(x), 334, 0);
    if (x + 2 <= 637) {
      const float y = (x / 2) % 2 == 0 ? 334 : 1;
      g.line(float(x), y, float(x + 2), y, 0);
    }
  }
}

inline void CarveSpiral(Graphics& g) {
  WallIn(g);
  int left = 1, top = 1, right = 638, bottom = 334;
  while (left <= right && top <= bottom) {
    g.line(float(left), float(top), float(right), float(top), 0);
    g.line(float(right), float(top), float(right), float(bottom), 0);
    g.line(float(right), float(bottom), float(left), float(bottom), 0);
    if (top + 2 > bottom - 2 || left + 2 > right - 2) break;
    g.line(float(left), float(bottom), float(left), float(top + 2), 0);
    left += 2, top += 2, right -= 2, bottom -= 2;
    g.line(float(left - 2), float(top), float(left), float(top), 0);
  }
}

// A perfect maze over cells at odd pixel positions, carved by a depth-first walk with a
// fixed pseudo-random sequence, so every run draws the same maze.
inline void CarveMaze(Graphics& g) {
  WallIn(g);
  constexpr int kColumns = 319, kRows = 167;  // cells at x = 1 + 2i, y = 1 + 2j
  std::vector<bool> seen(kColumns * kRows, false);
  std::vector<std::pair<int, int>> path = {{0, 0}};
  seen[0] = true;
  g.pset(1, 1, 0);
  uint32_t random = 12345;
  while (!path.empty()) {
    const auto [i, j] = path.back();
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    int open[4], count = 0;
    for (int d = 0; d < 4; ++d) {
      const int ni = i + steps[d][0], nj = j + steps[d][1];
      if (ni >= 0 && ni < kColumns && nj >= 0 && nj < kRows && !seen[nj * kColumns + ni]) open[count++] = d;
    }
    if (count == 0) {
      path.pop_back();
      continue;
    }
    random = random * 1103515245u + 12345u;
    const int d = open[(random >> 16) % count];
    const int ni = i + steps[d][0], nj = j + steps[d][1];
    seen[nj * kColumns + ni] = true;
    g.line(float(1 + 2 * i), float(1 + 2 * j), float(1 + 2 * ni), float(1 + 2 * nj), 0);
    path.push_back({ni, nj});
  }
}

}  // namespace kestrand::machine::testing
