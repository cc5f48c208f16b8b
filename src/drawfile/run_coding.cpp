#include "drawfile/run_coding.h"

#include <algorithm>
#include <cstring>

namespace kestrand::drawfile {

namespace {

constexpr size_t kFullBlock = 255;  // link 0: the block runs the full 255 bytes
constexpr size_t kMaxCount = 255;
constexpr size_t kRunHead = 3;      // link, count, value

// The scans look at eight bytes at a time: the coder must keep pace with a block copy.
constexpr uint64_t kOnes = 0x0101010101010101ULL;
constexpr uint64_t kHighs = 0x8080808080808080ULL;

uint64_t Load(const uint8_t* at) {
  uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// Index of the lowest zero byte of a word that has one; bytes above it may be flagged
// falsely, the lowest flag never is.
size_t FirstZeroByte(uint64_t word) {
  return static_cast<size_t>(__builtin_ctzll((word - kOnes) & ~word & kHighs)) / 8;
}

// Short copies dominate a drawing's coding; a call to memcpy for each costs more than the
// bytes. When both sides have room, eight bytes at a time are moved, the last step going
// past the end: the bytes written beyond are overwritten later or lie past the result.
constexpr size_t kShortCopy = 32;

void Copy(uint8_t* to, size_t to_room, const uint8_t* from, size_t from_room, size_t count) {
  if (count > kShortCopy || count + sizeof(uint64_t) > std::min(to_room, from_room)) {
    std::memcpy(to, from, count);
    return;
  }
  for (size_t k = 0; k < count; k += sizeof(uint64_t)) std::memcpy(to + k, from + k, sizeof(uint64_t));
}

void Fill(uint8_t* to, size_t to_room, uint8_t value, size_t count) {
  if (count > kShortCopy || count + sizeof(uint64_t) > to_room) {
    std::memset(to, value, count);
    return;
  }
  const uint64_t pattern = value * kOnes;
  for (size_t k = 0; k < count; k += sizeof(uint64_t)) std::memcpy(to + k, &pattern, sizeof pattern);
}

// The first k >= from at which three equal bytes begin, or n. Every place the coder would
// take as the start of a run is such a k, and no earlier byte can start one.
size_t NextRun(const uint8_t* d, size_t from, size_t n) {
  size_t k = from;
  for (; k + 2 + sizeof(uint64_t) <= n; k += sizeof(uint64_t)) {
    const uint64_t x1 = Load(d + k + 1);
    const uint64_t differs = (Load(d + k) ^ x1) | (x1 ^ Load(d + k + 2));
    if ((differs - kOnes) & ~differs & kHighs) return k + FirstZeroByte(differs);
  }
  for (; k + 2 < n; ++k) {
    if (d[k] == d[k + 1] && d[k + 1] == d[k + 2]) return k;
  }
  return n;
}

// The end of the run of d[from - 1] that goes on at from, at most at limit.
size_t RunEnd(const uint8_t* d, size_t from, size_t limit) {
  const uint64_t pattern = d[from - 1] * kOnes;
  size_t j = from;
  for (; j + sizeof(uint64_t) <= limit; j += sizeof(uint64_t)) {
    const uint64_t differs = Load(d + j) ^ pattern;
    if (differs != 0) return j + static_cast<size_t>(__builtin_ctzll(differs)) / 8;
  }
  while (j < limit && d[j] == d[from - 1]) ++j;
  return j;
}

}  // namespace

size_t EncodeRuns(std::span<const uint8_t> data, std::span<uint8_t> out) {
  const uint8_t* const d = data.data();
  uint8_t* const o = out.data();
  const size_t n = data.size();
  size_t end = 1;  // o[0] is the first block's link, filled in when the block closes
  size_t h = 0;    // the current block's link byte
  size_t z = 1;    // bytes from h to end, the link byte included
  const auto close_if_full = [&] {
    if (z != kFullBlock) return;
    o[h] = 0;
    h = end++;
    z = 1;
  };
  size_t i = 0;
  while (i < n) {
    // Singles and pairs are literals alike; a block that fills among them closes before
    // the next byte, so the literals go in as whole slices up to each block's end.
    const size_t run = NextRun(d, i, n);
    while (i < run) {
      close_if_full();
      const size_t slice = std::min(run - i, kFullBlock - z);
      Copy(o + end, out.size() - end, d + i, n - i, slice);
      end += slice;
      z += slice;
      i += slice;
    }
    if (i == n) break;
    close_if_full();
    const size_t j = RunEnd(d, i + 3, std::min(n, i + kMaxCount));
    o[h] = static_cast<uint8_t>(z);
    h = end++;
    o[end++] = static_cast<uint8_t>(j - i);
    o[end++] = d[i];
    z = kRunHead;
    i = j;
  }
  o[h] = static_cast<uint8_t>(z);
  return end;
}

std::vector<uint8_t> EncodeRuns(std::span<const uint8_t> data) {
  std::vector<uint8_t> out(MaxCodedLength(data.size()));
  out.resize(EncodeRuns(data, out));
  return out;
}

DecodeFault DecodeRuns(std::span<const uint8_t> coded, std::span<uint8_t> out) {
  const size_t size = coded.size();
  const size_t n = out.size();
  size_t at = 0;      // the next link byte
  size_t done = 0;    // bytes written to out
  bool run = false;   // the first block, and every block after a full one, is literal
  while (true) {
    if (done == n) return at == size ? DecodeFault::None : DecodeFault::LeftOver;
    if (at == size) return DecodeFault::EndsEarly;
    const uint8_t link = coded[at];
    const size_t next = at + (link == 0 ? kFullBlock : link);
    size_t body = at + 1;
    if (run && next - at < kRunHead) return DecodeFault::BackwardLink;
    if (next > size) return DecodeFault::EndsEarly;
    if (run) {
      const size_t count = coded[at + 1];
      if (count > n - done) return DecodeFault::PassesLength;
      Fill(out.data() + done, n - done, coded[at + 2], count);
      done += count;
      body = at + kRunHead;
    }
    const size_t literals = next - body;
    if (literals > n - done) return DecodeFault::PassesLength;
    Copy(out.data() + done, n - done, coded.data() + body, size - body, literals);
    done += literals;
    at = next;
    run = link != 0;
  }
}

}  // namespace kestrand::drawfile
