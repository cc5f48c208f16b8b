// SPDX-License-Identifier: GPL-3.0-or-later
// Shifted copies into and out of one row against a bit at a time, for every alignment and
// every width across the word boundaries, in a row that ends on the last byte touched.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "machine/bit_rows.h"

namespace kestrand::machine {
namespace {

bool BitAt(const std::vector<uint8_t>& bytes, int i) { return bytes[size_t(i) / 8] >> (7 - i % 8) & 1; }

void SetBitAt(std::vector<uint8_t>& bytes, int i, bool on) {
  const uint8_t mask = uint8_t(0x80 >> (i % 8));
  bytes[size_t(i) / 8] = on ? uint8_t(bytes[size_t(i) / 8] | mask) : uint8_t(bytes[size_t(i) / 8] & ~mask);
}

std::vector<uint8_t> RandomBytes(std::mt19937& random, size_t n) {
  std::vector<uint8_t> bytes(n);
  for (uint8_t& byte : bytes) byte = uint8_t(random());
  return bytes;
}

TEST(BitRows, ShiftedCopiesMatchABitAtATime) {
  std::mt19937 random(31);
  for (int x = 0; x < 16; ++x) {
    for (int width = 1; width <= 160; ++width) {
      // No slack after the last pixel's byte, so a read or write past it is out of bounds.
      const std::vector<uint8_t> row = RandomBytes(random, size_t(x + width - 1) / 8 + 1);
      std::vector<uint8_t> got(BytesForPixels(width), 0xEE), want(got.size(), 0);
      ReadBits(row.data(), x, width, got.data());
      for (int i = 0; i < width; ++i) SetBitAt(want, i, BitAt(row, x + i));
      ASSERT_EQ(got, want) << "read x " << x << " width " << width;

      // Stray bits past the width must not land.
      const std::vector<uint8_t> in = RandomBytes(random, BytesForPixels(width));
      for (bool exclusive_or : {false, true}) {
        std::vector<uint8_t> fast = row, slow = row;
        WriteBits(fast.data(), x, width, in.data(), exclusive_or);
        for (int i = 0; i < width; ++i) SetBitAt(slow, x + i, exclusive_or ? BitAt(row, x + i) != BitAt(in, i) : BitAt(in, i));
        ASSERT_EQ(fast, slow) << (exclusive_or ? "xor" : "replace") << " x " << x << " width " << width;
      }
    }
  }
}

}  // namespace
}  // namespace kestrand::machine
