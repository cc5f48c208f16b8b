// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/bit_rows.h"

#include <bit>
#include <cstring>

namespace kestrand::machine {

namespace {

void StorePixels(uint8_t* at, uint64_t word) {
  if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
  std::memcpy(at, &word, sizeof word);
}


// The top `bytes` bytes of a word.
constexpr uint64_t LeadingBytes(size_t bytes) { return bytes >= 8 ? ~uint64_t(0) : ~(~uint64_t(0) >> (8 * bytes)); }

}  // namespace

void ReadBits(const uint8_t* row, int x, int width, uint8_t* out) {
  const uint8_t* from = row + x / 8;
  const int shift = x % 8;
  const size_t bytes = BytesForPixels(width);
  if (shift == 0) {
    std::memcpy(out, from, bytes);
  } else {
    // Byte k gathers the tail of source byte k and the head of k + 1, where that exists.
    const size_t last = size_t(x + width - 1) / 8 - size_t(x / 8);
    const int back = 8 - shift;
    auto gathered = [&](size_t k) {
      const uint8_t next = k + 8 <= last ? from[k + 8] : 0;
      return LoadPixels(from + k) << shift | uint64_t(next >> back);
    };
    size_t k = 0;
#if defined(__SSE2__)
    for (; k + 16 <= last; k += 16) Store16(out + k, Joined(Load16(from + k), Load16(from + k + 1), shift));
#endif
    for (; k + 8 <= last; k += 8) StorePixels(out + k, gathered(k));
    if (k < bytes && bytes >= 8) {
      // The rest as one word ending on the last byte, over bytes already written alike.
      StorePixels(out + bytes - 8, gathered(bytes - 8));
    } else {
      for (; k < bytes; ++k) {
        const uint8_t next = k + 1 <= last ? from[k + 1] : 0;
        out[k] = uint8_t(from[k] << shift | next >> back);
      }
    }
  }
  if (width % 8 != 0) out[bytes - 1] &= uint8_t(0xFF << (8 - width % 8));
}

namespace {

// Replacing and XORing apart, so that the word loop carries no test of the mode.
template <bool kExclusiveOr>
void WriteBitsAs(uint8_t* row, unsigned x, unsigned width, const uint8_t* in) {
  const unsigned first = x / 8, last = (x + width - 1) / 8, shift = x % 8;
  const size_t in_bytes = BytesForPixels(int(width));
  // The input bits that land on row byte first + k: the tail of input byte k - 1 and the
  // head of input byte k.
  auto landing = [&](size_t k) {
    const unsigned here = k < in_bytes ? in[k] : 0;
    const unsigned before = k > 0 ? in[k - 1] : 0;
    return uint8_t(here >> shift | before << (8 - shift));
  };
  auto put = [&](unsigned column, uint8_t value, uint8_t mask) {
    uint8_t& byte = row[column];
    byte = kExclusiveOr ? uint8_t(byte ^ (value & mask)) : Merge(byte, value, mask);
  };
  if (first == last) {
    put(first, landing(0), SpanMask(int(shift), int((x + width - 1) % 8)));
    return;
  }
  put(first, landing(0), SpanMask(int(shift), 7));
  // Whole bytes 1 to whole - 1 between the edges: both input bytes always exist there.
  uint8_t* out = row + first;
  const size_t whole = last - first;
  if (shift == 0 && !kExclusiveOr) {
    if (whole > 1) std::memcpy(out + 1, in + 1, whole - 1);
  } else {
    // Row bytes k to k + 7 are input bytes k - 1 to k + 7 moved right by the shift.
    auto landed = [&](size_t k) { return LoadPixels(in + k - 1) << (8 - shift) | uint64_t(in[k + 7] >> shift); };
    auto put_word = [&](size_t k, uint64_t value) {
      StorePixels(out + k, kExclusiveOr ? LoadPixels(out + k) ^ value : value);
    };
    size_t k = 1;
#if defined(__SSE2__)
    for (; k + 16 <= whole; k += 16) {
      const __m128i value = Joined(Load16(in + k - 1), Load16(in + k), int(8 - shift));
      Store16(out + k, kExclusiveOr ? _mm_xor_si128(Load16(out + k), value) : value);
    }
#endif
    for (; k + 8 <= whole; k += 8) put_word(k, landed(k));
    if (k < whole && whole >= 9) {
      // The rest as one word ending before the last byte, less the bytes already put.
      const size_t at = whole - 8;
      const uint64_t fresh = ~LeadingBytes(k - at);
      put_word(at, kExclusiveOr ? landed(at) & fresh : landed(at));
    } else {
      for (; k < whole; ++k) put(unsigned(first + k), landing(k), 0xFF);
    }
  }
  put(last, landing(whole), SpanMask(0, int((x + width - 1) % 8)));
}

}  // namespace

void WriteBits(uint8_t* row, int x, int width, const uint8_t* in, bool exclusive_or) {
  if (exclusive_or) {
    WriteBitsAs<true>(row, unsigned(x), unsigned(width), in);
  } else {
    WriteBitsAs<false>(row, unsigned(x), unsigned(width), in);
  }
}

}  // namespace kestrand::machine
