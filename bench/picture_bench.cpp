// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the screen: the render to palette indices every host does on a change,
// and a PNG screenshot of a busy screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "host/screen/png_writer.h"
#include "machine/frame.h"
#include "screens.h"
#include "yardstick.h"

namespace kestrand::bench {
namespace {

// Times the graphics render, the text render and the screenshot. Each hands TimeAgainst the cost
// of a memcpy of one frame's pixel bytes as its yardstick. That byte count is the size of the
// pixels member itself, so it is right only while the pixels are stored inside the frame.
constexpr size_t kFrameBytes = sizeof(machine::Frame::pixels);

void BM_RenderGraphicsFrame(benchmark::State& state) {
  DrawingScreen s;
  Scramble(s.video);
  auto frame = std::make_unique<machine::Frame>();
  TimeAgainst(state, MemcpyNs(kFrameBytes), [&] {
    machine::RenderFrame(s.video, *frame);
    benchmark::DoNotOptimize(frame->pixels.data());
  });
}

void BM_RenderTextFrame(benchmark::State& state) {
  machine::Video video;
  for (int row = 0; row < machine::kTextRows; ++row) {
    for (int column = 0; column < machine::kTextColumns; ++column) {
      // Both values wrap at 256: row 3, column 16 gives 256, stored as 0, beside 37. Neighbours in
      // a row differ in both bytes.
      video.cell(row, column) = {uint8_t(row * 80 + column), uint8_t(row * 7 + column)};
    }
  }
  auto frame = std::make_unique<machine::Frame>();
  TimeAgainst(state, MemcpyNs(kFrameBytes), [&] {
    machine::RenderFrame(video, *frame);
    benchmark::DoNotOptimize(frame->pixels.data());
  });
}

void BM_BusyScreenshot(benchmark::State& state) {
  DrawingScreen s;
  Scramble(s.video);
  // The process id keeps two runs at once from writing the same file, while passes within a run
  // reuse the one name.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("kestrand-bench-" + std::to_string(getpid()) + ".png");
  TimeAgainst(state, MemcpyNs(kFrameBytes), [&] {
    if (!host::WriteScreenshot(s.video, file).ok()) state.SkipWithError("cannot write the screenshot");
  });
  std::filesystem::remove(file);
}

BENCHMARK(BM_RenderGraphicsFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderTextFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyScreenshot)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrand::bench
