// SPDX-License-Identifier: GPL-3.0-or-later
// Runs of pixels inside one row of a plane, eight to a byte, most significant bit
// leftmost: the masks, merges and shifted copies that let primitives work a byte at a time.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kestrand::machine {

// Bits of pixels `from` to `to` (0-7, inclusive) of a byte.
constexpr uint8_t SpanMask(int from, int to) { return uint8_t((0xFF >> from) & (0xFF << (7 - to))); }

constexpr uint8_t Merge(uint8_t byte, uint8_t value, uint8_t mask) { return uint8_t((byte & ~mask) | (value & mask)); }

// Eight row bytes as one number, the leftmost pixel in the top bit, so that a shift of
// the number moves pixels along the row.
inline uint64_t LoadPixels(const uint8_t* at) {
  uint64_t word;
  std::memcpy(&word, at, sizeof word);
  if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
  return word;
}

constexpr size_t BytesForPixels(int width_px) { return size_t(width_px + 7) / 8; }

#if defined(__SSE2__)
// Sixteen bytes each taking the head of `here`'s byte moved up by `up` bits and the
// tail of `next`'s byte moved down by 8 - up: 16-bit shifts with the bits that crossed
// into the neighbouring byte masked away.
inline __m128i Joined(__m128i here, __m128i next, int up) {
  const __m128i head = _mm_and_si128(_mm_sll_epi16(here, _mm_cvtsi32_si128(up)), _mm_set1_epi8(char(0xFF << up)));
  const __m128i tail =
      _mm_and_si128(_mm_srl_epi16(next, _mm_cvtsi32_si128(8 - up)), _mm_set1_epi8(char(0xFF >> (8 - up))));
  return _mm_or_si128(head, tail);
}

inline __m128i Load16(const uint8_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }
inline void Store16(uint8_t* at, __m128i value) { _mm_storeu_si128(reinterpret_cast<__m128i*>(at), value); }
#endif

// Pixels x..x + width - 1 of a row into `out`, aligned to its first bit; the bits past
// the width are 0. Reads no byte of the row beyond the one holding the last pixel.
void ReadBits(const uint8_t* row, int x, int width, uint8_t* out);

// `in`, aligned to its first bit, onto pixels x..x + width - 1 of a row, replacing them
// or XORed onto them. Touches no byte of the row outside those pixels' bytes.
void WriteBits(uint8_t* row, int x, int width, const uint8_t* in, bool exclusive_or);

// Pixels x1..x2 of a row all take `value`'s bits of their columns. Inline: the fill
// calls it for every run, most of them a few pixels long.
inline void FillBits(uint8_t* row, int x1, int x2, uint8_t value) {
  const int first = x1 / 8, last = x2 / 8;
  if (first == last) {
    row[first] = Merge(row[first], value, SpanMask(x1 % 8, x2 % 8));
    return;
  }
  row[first] = Merge(row[first], value, SpanMask(x1 % 8, 7));
  if (last - first > 1) std::memset(row + first + 1, value, size_t(last - first - 1));
  row[last] = Merge(row[last], value, SpanMask(0, x2 % 8));
}

}  // namespace kestrand::machine
