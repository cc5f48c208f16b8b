// SPDX-License-Identifier: GPL-3.0-or-later
// Block reads and writes of segment A000h against a byte at a time through peek and poke.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "exact.h"
#include "planes.h"

namespace kestrand::machine {
namespace {

// Offsets in the planes, in the gap after them, across a page, past the second page and
// where 32-bit offsets wrap.
uint32_t RandomOffset(std::mt19937& random) {
  switch (random() % 5) {
    case 0: return random() % kPlaneBytes;
    case 1: return kPlaneBytes - 200 + random() % 400;
    case 2: return kPageStride - 300 + random() % 600;
    case 3: return 2 * kPageStride - 100 + random() % 200;
    default: return 0xFFFFFFFFu - random() % 300;
  }
}

TEST(BlockMove, ReadsAndWritesMatchByteAtATime) {
  std::mt19937 random(7);
  for (VideoMode mode : {VideoMode::Ega640x350, VideoMode::Text80x25}) {
    Video fast;
    fast.set_mode(VideoMode::Ega640x350);
    exact::Scribble(fast, random);
    fast.set_mode(mode);
    if (mode == VideoMode::Ega640x350) exact::Scribble(fast, random);
    Video slow = fast;
    for (int round = 0; round < 400; ++round) {
      const uint8_t mask = uint8_t(random() % 16), read_map = uint8_t(random() % 4);
      for (Video* v : {&fast, &slow}) {
        v->out(0x3C4, 2), v->out(0x3C5, mask);
        v->out(0x3CE, 4), v->out(0x3CF, read_map);
      }
      const uint32_t offset = RandomOffset(random);
      std::vector<uint8_t> data(random() % 1200);
      for (uint8_t& byte : data) byte = uint8_t(random());
      const uint64_t fast_before = fast.generation(), slow_before = slow.generation();
      fast.write_block(offset, data);
      exact::WriteBlock(slow, offset, data);
      ASSERT_TRUE(exact::SamePlanes(fast, slow)) << "write of " << data.size() << " at " << offset;
      // Only a write that reached a plane tells a host to redraw.
      EXPECT_EQ(fast.generation() != fast_before, slow.generation() != slow_before);

      std::vector<uint8_t> got(random() % 1200, 0xEE), want(got.size(), 0x11);
      const uint32_t from = RandomOffset(random);
      fast.read_block(from, got);
      exact::ReadBlock(slow, from, want);
      ASSERT_EQ(got, want) << "read of " << got.size() << " at " << from << " from plane " << int(read_map);
    }
  }
}

}  // namespace
}  // namespace kestrand::machine
