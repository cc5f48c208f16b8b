// SPDX-License-Identifier: GPL-3.0-or-later
// Graphics primitives at full-screen scale: the fill on an open and on a maze region,
// lines, and the frame render a host does on every change.
#include <benchmark/benchmark.h>

#include <array>

#include "support/shapes.h"
#include "machine/frame.h"
#include "machine/graphics.h"

namespace kestrand::machine {
namespace {

// Times the pattern fill, a dotted diagonal line and the frame render, each on a drawing area set
// up before the loop. The three fills share one routine and differ only in the carving function
// handed to it. A null function leaves the area as constructed.
constexpr std::array<uint8_t, 16> kDiagonal = {0, 0x11, 0, 0, 0, 0x22, 0, 0,
                                              0, 0x44, 0, 0, 0, 0x88, 0, 0};

using testing::DrawingArea;

void PaintRegion(benchmark::State& state, void (*carve)(Graphics&)) {
  DrawingArea pristine;
  if (carve != nullptr) carve(pristine.g);
  DrawingArea a;
  for (auto _ : state) {
    state.PauseTiming();
    // The pass before left its fill in the video state, so without this copy later passes would
    // meet a region already painted. The pause keeps the copy out of the reported time.
    a.video = pristine.video;
    state.ResumeTiming();
    benchmark::DoNotOptimize(a.g.paint(1, 1, kDiagonal, 2));
  }
}

void BM_PaintFullScreen(benchmark::State& state) { PaintRegion(state, nullptr); }
void BM_PaintMaze(benchmark::State& state) { PaintRegion(state, testing::CarveMaze); }
void BM_PaintSpiral(benchmark::State& state) { PaintRegion(state, testing::CarveSpiral); }

void BM_DiagonalLine(benchmark::State& state) {
  DrawingArea a;
  // Nothing is restored here, so from the second pass on the line is drawn over itself.
  for (auto _ : state) a.g.line(0, 0, 639, 335, 2, 0xAAAA);
}

void BM_RenderGraphicsFrame(benchmark::State& state) {
  DrawingArea a;
  // Carved once, outside the timed loop.
  testing::CarveMaze(a.g);
  Frame frame;
  for (auto _ : state) {
    RenderFrame(a.video, frame);
    benchmark::DoNotOptimize(frame.pixels.data());
  }
}

BENCHMARK(BM_PaintFullScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintMaze)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintSpiral)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiagonalLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderGraphicsFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrand::machine
