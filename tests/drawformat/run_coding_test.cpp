// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawformat/run_coding.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "drawformat/image_block.h"
#include "drawformat/images.h"

namespace kestrand::drawformat {
namespace {

using testing::Bytes;

// Pins the run coding byte for byte, then tries the decoder on bad input. Each block opens with a
// link that counts the block's bytes, itself included. The first block holds literals; after it
// come run blocks of link, count, value and trailing literals, except that link 0 means a full
// 255-byte block followed by another literal block. The helpers build inputs and expected codings
// by hand, so the encoder is not checked against itself.
Bytes Repeat(size_t count, uint8_t value) { return Bytes(count, value); }

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Values go from 1 to 200 and start over, so no two neighbours are equal and nothing here can code
// as a run.
Bytes Distinct(size_t count) {
  Bytes out(count);
  for (size_t i = 0; i < count; ++i) out[i] = static_cast<uint8_t>(i % 200 + 1);
  return out;
}

// The leading 0x01 is an empty literal block, needed because the image opens with a run. Then 104
// x 255 + 200 = 26720 zeros, in 1 + 104 x 3 + 3 = 316 bytes.
Bytes ZerosCoded() {
  Bytes out = {0x01};
  for (int i = 0; i < 104; ++i) out.insert(out.end(), {0x03, 0xFF, 0x00});
  out.insert(out.end(), {0x03, 0xC8, 0x00});
  return out;
}

// A row is 0x80, 78 zeros and 0x01. Each repeated block holds one row's zeros and its right edge,
// then the left edge of the next row; the last row has no successor and drops that byte. 2 + 333 x
// 5 + 4 = 1671.
Bytes BorderedCoded() {
  Bytes out = {0x02, 0x80};
  for (int row = 0; row < 333; ++row) out.insert(out.end(), {0x05, 0x4E, 0x00, 0x01, 0x80});
  out.insert(out.end(), {0x04, 0x4E, 0x00, 0x01});
  return out;
}

struct Example {
  const char* name;
  Bytes input;
  Bytes coded;
};

TEST(RunCoding, CodesEveryExampleByteForByteAndBack) {
  // AAAAB reads as an empty literal block, then link 4, count 4, value 0x41 and the literal 0x42.
  // Two equal bytes stay literals and three become a run, which is why AA and AAA code so
  // differently.
  const Example examples[] = {
      {"AAAAB", {0x41, 0x41, 0x41, 0x41, 0x42}, {0x01, 0x04, 0x04, 0x41, 0x42}},
      {"ABCDD", {0x41, 0x42, 0x43, 0x44, 0x44}, {0x06, 0x41, 0x42, 0x43, 0x44, 0x44}},
      {"A", {0x41}, {0x02, 0x41}},
      {"AA", {0x41, 0x41}, {0x03, 0x41, 0x41}},
      {"AAA", {0x41, 0x41, 0x41}, {0x01, 0x03, 0x03, 0x41}},
      {"blank image", testing::BlankImage(), ZerosCoded()},
      {"bordered blank", testing::BorderedImage(), BorderedCoded()},
      // A run past 255 goes on as a run while three remain, as literals otherwise.
      {"run of 300", Repeat(300, 7), {0x01, 0x03, 0xFF, 0x07, 0x03, 0x2D, 0x07}},
      {"run of 257", Repeat(257, 7), {0x01, 0x05, 0xFF, 0x07, 0x07, 0x07}},
      // The block fills between the two bytes of a pair: the second starts a literal block.
      {"pair across a full block", Join({Distinct(253), {9, 9}}),
       Join({{0x00}, Distinct(253), {0x09, 0x02, 0x09}})},
      // 254 literals fill a block exactly; the last block may have link 255 but never 0.
      {"one full literal block", Distinct(254), Join({{0xFF}, Distinct(254)})},
      {"after a full block", Distinct(255), Join({{0x00}, Distinct(254), {0x02, 0x37}})},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.name);
    const Bytes coded = EncodeRuns(e.input);
    EXPECT_EQ(coded, e.coded);
    Bytes back(e.input.size(), 0xEE);
    EXPECT_EQ(DecodeRuns(coded, back), DecodeFault::None);
    EXPECT_EQ(back, e.input);
  }
  EXPECT_EQ(ZerosCoded().size(), 316u);
  EXPECT_EQ(BorderedCoded().size(), 1671u);
}

TEST(RunCoding, EveryImageSurvivesAndNoneCodesLongerThanTheBound) {
  std::vector<Bytes> images = {testing::BlankImage(), testing::BorderedImage(), testing::NoRepeatsImage()};
  // Forty seeds cover all four kinds of tail, and both the short and the long runs, which depend
  // on whether the seed is odd or even.
  for (uint32_t seed = 0; seed < 40; ++seed) images.push_back(testing::RunsAndPairsImage(seed));
  for (uint32_t seed = 0; seed < 5; ++seed) images.push_back(testing::RandomImage(seed));
  size_t longest = 0;
  for (size_t i = 0; i < images.size(); ++i) {
    SCOPED_TRACE(i);
    const Bytes coded = EncodeRuns(images[i]);
    ASSERT_LE(coded.size(), MaxCodedLength(kImageBytes));
    longest = std::max(longest, coded.size());
    Bytes back(kImageBytes);
    ASSERT_EQ(DecodeRuns(coded, back), DecodeFault::None);
    ASSERT_EQ(back, images[i]);
  }
  // A block carries at most 254 literals, so 26720 bytes need 106 blocks, and 26720 + 106 link
  // bytes = 26826.
  EXPECT_EQ(MaxCodedLength(kImageBytes), 26826u);
  EXPECT_EQ(longest, 26826u);  // the image without repeats reaches the bound exactly
}

TEST(RunCoding, RefusesMalformedStrings) {
  struct Case {
    const char* name;
    Bytes coded;
    size_t n;
    DecodeFault fault;
  };
  // A run block takes at least three bytes, so links 1 and 2 are refused. Link 0 promises 254
  // literals, far more than the single one given. The output must come to exactly n bytes: fewer
  // is EndsEarly, more is PassesLength, and input remaining once n is reached is LeftOver.
  const Case cases[] = {
      {"run block link into its own count", {0x01, 0x02, 0x05, 0x41}, 5, DecodeFault::BackwardLink},
      {"run block link 1", {0x01, 0x01, 0x05, 0x41}, 5, DecodeFault::BackwardLink},
      {"empty string", {}, 1, DecodeFault::EndsEarly},
      {"block runs off the end", {0x06, 0x41, 0x42}, 5, DecodeFault::EndsEarly},
      {"run head cut off", {0x01, 0x04, 0x04}, 5, DecodeFault::EndsEarly},
      {"full block cut short", {0x00, 0x41}, 300, DecodeFault::EndsEarly},
      {"too few bytes", {0x03, 0x41, 0x41}, 3, DecodeFault::EndsEarly},
      {"run past n", {0x01, 0x03, 0xFF, 0x41}, 10, DecodeFault::PassesLength},
      {"literals past n", {0x06, 0x41, 0x42, 0x43, 0x44, 0x45}, 3, DecodeFault::PassesLength},
      {"blocks after n", {0x02, 0x41, 0x02, 0x42, 0x42}, 1, DecodeFault::LeftOver},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes out(c.n);
    EXPECT_EQ(DecodeRuns(c.coded, out), c.fault);
  }
}

// The output sits between guard bytes and the input in a buffer of exactly its size, so a
// stray write shows in the guards and a stray read under the fuzz build's sanitizer.
TEST(RunCoding, RandomAndMutatedStringsStayInBounds) {
  constexpr size_t kGuard = 64;
  constexpr uint8_t kGuardByte = 0xA5;
  std::mt19937 random(1234);
  const Bytes valid = EncodeRuns(testing::RunsAndPairsImage(3));
  Bytes buffer(kGuard + kImageBytes + kGuard);
  for (int trial = 0; trial < 3000; ++trial) {
    Bytes coded;
    // Trials take turns: random strings, valid codings with one to four bytes overwritten, and the
    // same cut short. The seeds are fixed, so a failing trial number can be repeated.
    if (trial % 3 == 0) {
      coded.resize(random() % 600);
      // About a quarter of the bytes are forced into 0 to 3, the links with special or borderline
      // meaning, which even random bytes would seldom hit.
      for (uint8_t& b : coded) b = static_cast<uint8_t>(random() % 4 == 0 ? random() % 4 : random());
    } else {
      coded = valid;
      for (int flips = 1 + trial % 4; flips > 0; --flips) coded[random() % coded.size()] = static_cast<uint8_t>(random());
      if (trial % 3 == 2) coded.resize(random() % coded.size());
    }
    // Odd and even trials alternate the output length, so each of the three kinds of input meets
    // both the full image and short outputs, down to zero bytes.
    const size_t n = trial % 2 == 0 ? kImageBytes : random() % 2000;
    std::fill(buffer.begin(), buffer.end(), kGuardByte);
    // The returned fault is ignored, as a mutated string may still decode; only the bounds matter
    // here.
    DecodeRuns(coded, std::span(buffer.data() + kGuard, n));
    for (size_t i = 0; i < kGuard; ++i) ASSERT_EQ(buffer[i], kGuardByte) << "trial " << trial;
    for (size_t i = kGuard + n; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], kGuardByte) << "trial " << trial;
  }
}

}  // namespace
}  // namespace kestrand::drawformat
