// SPDX-License-Identifier: GPL-3.0-or-later
// Block moves of display memory: the undo snapshot and its step back (plane 1 through
// Read Map Select and Map Mask), and the block get and put of a text row.
#include <benchmark/benchmark.h>

#include <vector>

#include "drawformat/image_block.h"
#include "screens.h"
#include "yardstick.h"

namespace kestrand::bench {
namespace {

// The undo ring keeps pixel rows 1 to 334 of plane 1.
constexpr uint32_t kUndoOffset = drawformat::kImageOffset;
constexpr size_t kUndoBytes = drawformat::kImageBytes;

void BM_UndoSnapshot(benchmark::State& state) {
  DrawingScreen s;
  Scramble(s.video);
  std::vector<uint8_t> entry(kUndoBytes);
  s.video.select_read_plane(drawformat::kDrawingPlane);
  TimeAgainst(state, MemcpyNs(kUndoBytes), [&] {
    s.video.read_block(kUndoOffset, entry);
    benchmark::DoNotOptimize(entry.data());
  });
}

void BM_UndoStepBack(benchmark::State& state) {
  DrawingScreen s;
  Scramble(s.video);
  std::vector<uint8_t> entry(kUndoBytes, 0x3C);
  s.video.set_map_mask(1u << drawformat::kDrawingPlane);
  TimeAgainst(state, MemcpyNs(kUndoBytes), [&] { s.video.write_block(kUndoOffset, entry); });
}

// The T command's block: rows 336 to 349 from pixel 270, 45 characters wide, at a start
// that is not on a byte boundary, put back at another such place.
constexpr int kTextLeft = 270, kTextTop = 336, kTextRight = 272 + 8 * 45, kTextBottom = 349;

size_t TextBlockBytes() {
  return machine::Graphics::block_size(kTextRight - kTextLeft + 1, kTextBottom - kTextTop + 1);
}

void BM_TextBlockGet(benchmark::State& state) {
  DrawingScreen s;
  Scramble(s.video);
  s.g.reset_clip();
  std::vector<uint8_t> block;
  TimeAgainst(state, MemcpyNs(TextBlockBytes()), [&] {
    s.g.get_block(kTextLeft, kTextTop, kTextRight, kTextBottom, block);
    benchmark::DoNotOptimize(block.data());
  });
}

void BM_TextBlockPut(benchmark::State& state) {
  DrawingScreen s;
  Scramble(s.video);
  s.g.reset_clip();
  std::vector<uint8_t> block;
  s.g.get_block(kTextLeft, kTextTop, kTextRight, kTextBottom, block);
  TimeAgainst(state, MemcpyNs(TextBlockBytes()), [&] { s.g.put_block(123, 45, block, machine::PutMode::Replace); });
}

void BM_SpriteXorPut(benchmark::State& state) {
  DrawingScreen s;
  Scramble(s.video);
  std::vector<uint8_t> block;
  s.g.get_block(100, 100, 114, 114, block);
  TimeAgainst(state, MemcpyNs(block.size()), [&] { s.g.put_block(301, 167, block, machine::PutMode::Xor); });
}

BENCHMARK(BM_UndoSnapshot)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoStepBack)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextBlockGet)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextBlockPut)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpriteXorPut)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrand::bench
