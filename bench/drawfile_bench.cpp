// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing files at full size: coding and decoding the image beside a plain copy of the same
// 26,720 bytes, and the picker's listing of a folder of a thousand drawings.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "drawfile/directory_list.h"
#include "drawformat/image_block.h"
#include "drawformat/run_coding.h"
#include "machine/dos.h"
#include "machine/graphics.h"
#include "machine/video.h"

namespace kestrand::drawfile {
using namespace drawformat;
namespace {

using Bytes = std::vector<uint8_t>;

Bytes PlaneOne(void (*draw)(machine::Graphics&)) {
  machine::Video video;
  video.set_mode(machine::VideoMode::Ega640x350);
  machine::Graphics g(video);
  g.box(0, 0, 639, 335, 3);
  if (draw != nullptr) draw(g);
  Bytes image(kImageBytes);
  ReadDrawingImage(video, Image(image.data(), image.size()));
  return image;
}

// Rooms with doubled walls, door gaps, dotted furniture and a few solid blocks, the kind
// of drawing the program is for.
void FloorPlan(machine::Graphics& g) {
  g.box(20, 20, 620, 315, 2);
  g.box(26, 26, 614, 309, 2);
  for (int x : {220, 420}) {
    g.line(x, 26, x, 140, 2);
    g.line(x + 6, 26, x + 6, 140, 2);
    g.line(x, 180, x, 309, 2);
    g.line(x + 6, 180, x + 6, 309, 2);
  }
  g.line(26, 200, 180, 200, 2);
  g.line(26, 206, 180, 206, 2);
  for (int i = 0; i < 6; ++i) {
    const int x = 50 + 90 * i;
    g.box(x, 60, x + 50, 100, 2, 0xCCCC);
    g.line(x, 60, x + 50, 100, 2, 0xAAAA);
  }
  g.fill_box(450, 230, 590, 290, 2);
  g.fill_box(60, 240, 160, 280, 2);
  for (int y = 150; y < 300; y += 12) g.line(240, y, 400, y, 2, 0xF0F0);
}

Bytes RandomImage() {
  std::mt19937 random(42);
  Bytes image(kImageBytes);
  for (uint8_t& b : image) b = static_cast<uint8_t>(random());
  return image;
}

double MemcpyNanoseconds(const Bytes& image) {
  Bytes copy(image.size());
  constexpr int kRounds = 2000;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRounds; ++i) {
    std::memcpy(copy.data(), image.data(), image.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / kRounds;
}

// Code plus decode per iteration; "vs_memcpy" is that time over one memcpy of the same
// image, measured in the same run, so the ratio holds on any machine. The coded buffer is
// made once, as the writer can keep one: the coder is timed, not the allocator.
void CodeAndDecode(benchmark::State& state, const Bytes& image) {
  Bytes coded(MaxCodedLength(image.size()));
  Bytes back(kImageBytes);
  size_t coded_bytes = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    coded_bytes = EncodeRuns(image, coded);
    benchmark::DoNotOptimize(DecodeRuns(std::span(coded.data(), coded_bytes), back));
    benchmark::ClobberMemory();
  }
  const double elapsed_ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  const double memcpy_ns = MemcpyNanoseconds(image);
  state.counters["coded_bytes"] = static_cast<double>(coded_bytes);
  state.counters["memcpy_ns"] = memcpy_ns;
  state.counters["vs_memcpy"] = elapsed_ns / static_cast<double>(state.iterations()) / memcpy_ns;
}

void BM_CodeDecodeBlank(benchmark::State& state) { CodeAndDecode(state, PlaneOne(nullptr)); }
void BM_CodeDecodeFloorPlan(benchmark::State& state) { CodeAndDecode(state, PlaneOne(FloorPlan)); }
void BM_CodeDecodeRandom(benchmark::State& state) { CodeAndDecode(state, RandomImage()); }

BENCHMARK(BM_CodeDecodeBlank)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CodeDecodeFloorPlan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CodeDecodeRandom)->Unit(benchmark::kMicrosecond);

// The picker's listing: a folder of 1,000 drawings searched, filtered and sorted.
void BM_ListThousandDrawings(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / ("kestrand-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  for (int i = 0; i < 1000; ++i) std::ofstream(folder / ("PLAN" + std::to_string(i) + ".KTR")) << "KT2";
  machine::Dos dos;
  dos.map_drive('C', folder);
  size_t found = 0;
  for (auto _ : state) {
    found = ListDirectory(dos, "*.KTR", true).size();
  }
  state.counters["entries"] = static_cast<double>(found);
  std::filesystem::remove_all(folder);
}

BENCHMARK(BM_ListThousandDrawings)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrand::drawfile
