// SPDX-License-Identifier: GPL-3.0-or-later
// Fills of the whole drawing area: the tiled boundary fill of the empty area and the
// solid filled box, against memset of the four planes' bytes they cover.
#include <benchmark/benchmark.h>

#include <array>

#include "screens.h"
#include "yardstick.h"

namespace kestrand::bench {
namespace {

// Pixel rows 1 to 334 in all four planes.
constexpr size_t kAreaBytes = 4 * 334 * 80;

// A diagonal hatch in colour 2 over eight rows.
constexpr std::array<uint8_t, 32> kHatch = {0, 0x80, 0, 0, 0, 0x40, 0, 0, 0, 0x20, 0, 0, 0, 0x10, 0, 0,
                                            0, 0x08, 0, 0, 0, 0x04, 0, 0, 0, 0x02, 0, 0, 0, 0x01, 0, 0};

void BM_PaintEmptyArea(benchmark::State& state) {
  DrawingScreen pristine, s;
  TimeAgainst(
      state, MemsetNs(kAreaBytes), [&] { s.video = pristine.video; },
      [&] { benchmark::DoNotOptimize(s.g.paint(320, 170, kHatch, 3)); });
}

void BM_FillBoxArea(benchmark::State& state) {
  DrawingScreen s;
  uint8_t colour = 0;
  TimeAgainst(state, MemsetNs(kAreaBytes), [&] { s.g.fill_box(1, 1, 638, 334, colour++ & 15); });
}

// A box not on byte boundaries at either side: the partial bytes at its edges.
void BM_FillBoxUnaligned(benchmark::State& state) {
  DrawingScreen s;
  uint8_t colour = 0;
  TimeAgainst(state, MemsetNs(4 * 200 * 40), [&] { s.g.fill_box(99, 50, 421, 249, colour++ & 15); });
}

BENCHMARK(BM_PaintEmptyArea)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillBoxArea)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillBoxUnaligned)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrand::bench
