#include "drawfile/run_coding.h"

#include <cstring>

namespace kestrand::drawfile {

namespace {

constexpr size_t kFullBlock = 255;  // link 0: the block runs the full 255 bytes
constexpr size_t kMaxCount = 255;
constexpr size_t kRunHead = 3;      // link, count, value

}  // namespace

std::vector<uint8_t> EncodeRuns(std::span<const uint8_t> data) {
  std::vector<uint8_t> out(MaxCodedLength(data.size()));
  uint8_t* const o = out.data();
  const size_t n = data.size();
  size_t end = 1;  // o[0] is the first block's link, filled in when the block closes
  size_t h = 0;    // the current block's link byte
  size_t z = 1;    // bytes from h to end, the link byte included
  const auto put = [&](uint8_t b) {
    o[end++] = b;
    ++z;
  };
  const auto close_full = [&] {
    o[h] = 0;
    h = end++;
    z = 1;
  };
  size_t i = 0;
  while (i < n) {
    if (z == kFullBlock) close_full();
    const uint8_t p = data[i];
    if (i + 1 >= n || data[i + 1] != p) {
      put(p);
      i += 1;
    } else if (i + 2 >= n || data[i + 2] != p) {
      // A pair costs as much as literals as it would as a run, and stays in this block.
      put(p);
      if (z == kFullBlock) close_full();
      put(p);
      i += 2;
    } else {
      size_t j = i + 3;
      while (j - i < kMaxCount && j < n && data[j] == p) ++j;
      o[h] = static_cast<uint8_t>(z);
      h = end++;
      o[end++] = static_cast<uint8_t>(j - i);
      o[end++] = p;
      z = kRunHead;
      i = j;
    }
  }
  o[h] = static_cast<uint8_t>(z);
  out.resize(end);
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
      std::memset(out.data() + done, coded[at + 2], count);
      done += count;
      body = at + kRunHead;
    }
    const size_t literals = next - body;
    if (literals > n - done) return DecodeFault::PassesLength;
    std::memcpy(out.data() + done, coded.data() + body, literals);
    done += literals;
    at = next;
    run = link != 0;
  }
}

}  // namespace kestrand::drawfile
