#include "platform/bit_rows.h"

#include <cstring>

namespace kestrand::platform {

void ReadBits(const uint8_t* row, int x, int width, uint8_t* out) {
  const uint8_t* from = row + x / 8;
  const int shift = x % 8;
  const size_t bytes = BytesForPixels(width);
  if (shift == 0) {
    std::memcpy(out, from, bytes);
  } else {
    // Byte k gathers the tail of source byte k and the head of k + 1, where that exists.
    const size_t last = size_t(x + width - 1) / 8 - size_t(x / 8);
    for (size_t k = 0; k < bytes; ++k) {
      const uint8_t next = k + 1 <= last ? from[k + 1] : 0;
      out[k] = uint8_t(from[k] << shift | next >> (8 - shift));
    }
  }
  if (width % 8 != 0) out[bytes - 1] &= uint8_t(0xFF << (8 - width % 8));
}

void WriteBits(uint8_t* row, int x, int width, const uint8_t* in, bool exclusive_or) {
  const int first = x / 8, last = (x + width - 1) / 8, shift = x % 8;
  const size_t in_bytes = BytesForPixels(width);
  // The input bits that land on row byte first + k: the tail of input byte k - 1 and the
  // head of input byte k.
  auto landing = [&](size_t k) {
    const uint8_t here = k < in_bytes ? in[k] : 0;
    const uint8_t before = shift != 0 && k > 0 ? in[k - 1] : 0;
    return uint8_t(here >> shift | (shift != 0 ? before << (8 - shift) : 0));
  };
  auto put = [&](int column, uint8_t value, uint8_t mask) {
    uint8_t& byte = row[column];
    byte = exclusive_or ? uint8_t(byte ^ (value & mask)) : Merge(byte, value, mask);
  };
  if (first == last) {
    put(first, landing(0), SpanMask(shift, (x + width - 1) % 8));
    return;
  }
  put(first, landing(0), SpanMask(shift, 7));
  // Whole bytes between the edges: both input bytes always exist here.
  uint8_t* out = row + first;
  const int whole = last - first;
  if (shift == 0) {
    if (exclusive_or) {
      for (int k = 1; k < whole; ++k) out[k] ^= in[k];
    } else {
      std::memcpy(out + 1, in + 1, size_t(whole - 1 > 0 ? whole - 1 : 0));
    }
  } else {
    for (int k = 1; k < whole; ++k) {
      const uint8_t value = uint8_t(in[k] >> shift | in[k - 1] << (8 - shift));
      out[k] = exclusive_or ? uint8_t(out[k] ^ value) : value;
    }
  }
  put(last, landing(size_t(whole)), SpanMask(0, (x + width - 1) % 8));
}

}  // namespace kestrand::platform
