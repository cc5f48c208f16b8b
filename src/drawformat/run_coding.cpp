// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawformat/run_coding.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kestrand::drawformat {

namespace {

constexpr size_t kFullBlock = 255;  // link 0: the block runs the full 255 bytes
constexpr size_t kMaxCount = 255;
constexpr size_t kRunHead = 3;      // link, count, value

// A drawing codes to many short blocks of varying length, so a copy sized to the bytes costs
// a call or a mispredicted branch per block. Where both sides have room, fixed 16-byte steps
// are moved instead, the last one going past the end: what lands beyond is overwritten later.
constexpr size_t kStep = 16;
constexpr size_t kFillHead = 2 * kStep;  // always stored: most runs of a drawing are shorter

void Copy(uint8_t* to, const uint8_t* from, size_t count, bool roomy) {
  if (!roomy) {
    std::memcpy(to, from, count);
    return;
  }
  std::memcpy(to, from, kStep);
  for (size_t k = kStep; k < count; k += kStep) std::memcpy(to + k, from + k, kStep);
}

void Fill(uint8_t* to, uint8_t value, size_t count, bool roomy) {
  if (!roomy) {
    std::memset(to, value, count);
    return;
  }
  const uint64_t eight = value * 0x0101010101010101ULL;
  const uint64_t pattern[kStep / sizeof eight] = {eight, eight};
  std::memcpy(to, pattern, kStep);
  for (size_t k = kStep; k < std::max(count, kFillHead); k += kStep) std::memcpy(to + k, pattern, kStep);
}

// The coder looks at the input 64 bytes at a time as bit masks, one bit per byte: where runs
// begin and end then costs no branch per byte, nor a scan per block that waits on the last.
constexpr size_t kWindow = 64;

// Bit b: d[k + b] equals the byte after it, which must lie before n.
uint64_t EqualBits(const uint8_t* d, size_t k, size_t n) {
  uint64_t bits = 0;
#if defined(__SSE2__)
  if (k + kWindow < n) {
    const auto equal16 = [&](size_t q) {
      const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + k + q));
      const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + k + q + 1));
      return uint64_t{static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(here, next)))} << q;
    };
    return equal16(0) | equal16(16) | equal16(32) | equal16(48);
  }
#endif
  for (size_t b = 0; b < kWindow && k + b + 1 < n; ++b) bits |= uint64_t{d[k + b] == d[k + b + 1]} << b;
  return bits;
}

// Each step of the coder must sit in its loop: one left as a call keeps the coder's state
// in memory, where every byte stored to the output could overwrite it.
#define KESTRAND_INLINE __attribute__((always_inline))

}  // namespace

// Runs of three or more equal bytes are the stretches of set bits in "three equal bytes
// begin here": a run of length r sets its first r - 2 bits, so the coder needs only where
// the stretches begin and end, and takes those from each window's masks in turn.
size_t EncodeRuns(std::span<const uint8_t> data, std::span<uint8_t> out) {
  const uint8_t* const d = data.data();
  uint8_t* const o = out.data();
  const size_t n = data.size();
  const size_t room = out.size();
  size_t next = 0;  // the first input byte not yet coded
  size_t end = 1;   // o[0] is the first block's link, filled in when the block closes
  size_t h = 0;     // the current block's link byte
  size_t z = 1;     // bytes from h to end, the link byte included
  const auto close_if_full = [&] {
    if (z != kFullBlock) return;
    o[h] = 0;
    h = end++;
    z = 1;
  };
  // Singles and pairs are literals alike; a block that fills among them closes before the
  // next byte, so the literals go in as whole slices up to each block's end. Most are a few
  // bytes that fit the open block: one step moves them.
  const auto put_literals = [&](size_t until) KESTRAND_INLINE {
    const size_t count = until - next;
    if (count <= kStep && z + count <= kFullBlock && next + kStep <= n && end + kStep <= room) {
      std::memcpy(o + end, d + next, kStep);
      end += count;
      z += count;
      next = until;
      return;
    }
    while (next < until) {
      close_if_full();
      const size_t slice = std::min(until - next, kFullBlock - z);
      std::memcpy(o + end, d + next, slice);
      end += slice;
      z += slice;
      next += slice;
    }
  };
  // Equal bytes from start to stop as runs of at most 255; a rest too short for a run is
  // left to the literals.
  const auto put_run = [&](size_t start, size_t stop) KESTRAND_INLINE {
    do {
      const size_t count = std::min(stop - start, kMaxCount);
      close_if_full();
      o[h] = static_cast<uint8_t>(z);
      h = end;
      o[end + 1] = static_cast<uint8_t>(count);
      o[end + 2] = d[start];
      end += kRunHead;
      z = kRunHead;
      start += count;
    } while (stop - start >= kRunHead);
    next = start;
  };
  // Most runs of a drawing follow a few literals and fit their block whole: one step moves
  // the literals, and the block the run opens is the one that closes here.
  const auto code_run = [&](size_t start, size_t stop) KESTRAND_INLINE {
    const size_t literals = start - next;
    if (literals <= kStep && z + literals < kFullBlock && stop - start <= kMaxCount && next + kStep <= n &&
        end + kStep <= room) {
      std::memcpy(o + end, d + next, kStep);
      end += literals;
      o[h] = static_cast<uint8_t>(z + literals);
      h = end;
      o[end + 1] = static_cast<uint8_t>(stop - start);
      o[end + 2] = d[start];
      end += kRunHead;
      z = kRunHead;
      next = stop;
      return;
    }
    put_literals(start);
    put_run(start, stop);
  };
  // A stretch that ends at bit b of window w is a run that stops at w + b + 3.
  const auto stop_at = [](size_t w, uint64_t ends) { return w + static_cast<size_t>(std::countr_zero(ends)) + 3; };

  constexpr size_t kNone = ~size_t{0};
  size_t open = kNone;  // the start of a run that goes on past the window
  uint64_t equal = EqualBits(d, 0, n);
  uint64_t threes_before = 0;  // the last bit of the previous window's threes
  for (size_t w = 0; w < n; w += kWindow) {
    const uint64_t equal_next = EqualBits(d, w + kWindow, n);
    const uint64_t threes = equal & (equal >> 1 | equal_next << 63);
    const uint64_t threes_after = equal_next & equal_next >> 1 & 1;
    uint64_t starts = threes & ~(threes << 1 | threes_before);
    uint64_t ends = threes & ~(threes >> 1 | threes_after << 63);
    threes_before = threes >> 63;
    equal = equal_next;
    if (open != kNone) {
      if (ends == 0) continue;
      code_run(open, stop_at(w, ends));
      ends &= ends - 1;
      open = kNone;
    }
    while (starts != 0) {
      const size_t start = w + static_cast<size_t>(std::countr_zero(starts));
      starts &= starts - 1;
      if (ends == 0) {
        open = start;
        break;
      }
      code_run(start, stop_at(w, ends));
      ends &= ends - 1;
    }
  }
  put_literals(n);
  o[h] = static_cast<uint8_t>(z);
  return end;
}

std::vector<uint8_t> EncodeRuns(std::span<const uint8_t> data) {
  std::vector<uint8_t> out(MaxCodedLength(data.size()));
  out.resize(EncodeRuns(data, out));
  return out;
}

DecodeFault DecodeRuns(std::span<const uint8_t> coded, std::span<uint8_t> out) {
  // Room past a block's start for the widest moves of its run and its literals.
  constexpr size_t kSlack = kMaxCount + kFullBlock + kStep;
  const uint8_t* const s = coded.data();
  uint8_t* const o = out.data();
  const size_t size = coded.size();
  const size_t n = out.size();
  size_t at = 0;     // the next link byte
  size_t done = 0;   // bytes written to out
  bool run = false;  // the first block, and every block after a full one, is literal
  while (true) {
    if (done == n) return at == size ? DecodeFault::None : DecodeFault::LeftOver;
    if (at == size) return DecodeFault::EndsEarly;
    const uint8_t link = s[at];
    const size_t next = at + (link == 0 ? kFullBlock : link);
    if (run && next - at < kRunHead) return DecodeFault::BackwardLink;
    if (next > size) return DecodeFault::EndsEarly;
    size_t body = at + 1;
    size_t count = 0;
    uint8_t value = 0;
    if (run) {
      count = s[at + 1];
      value = s[at + 2];
      body = at + kRunHead;
    }
    const size_t literals = next - body;
    if (count + literals > n - done) return DecodeFault::PassesLength;
    const bool roomy = n - done >= kSlack && size - next >= kStep;
    Fill(o + done, value, count, roomy);
    done += count;
    Copy(o + done, s + body, literals, roomy);
    done += literals;
    at = next;
    run = link != 0;
  }
}

}  // namespace kestrand::drawformat
