// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kestrand::drawformat {

// The longest coded form of n bytes: every block holds at least 254 input bytes per link
// byte except the first, so n + n / 254 + 1 is never exceeded (26826 for the image).
constexpr size_t MaxCodedLength(size_t n) { return n + n / 254 + 1; }

// Run-length codes the bytes in one pass into a buffer sized once. Runs of 3 to 255 equal
// bytes become run blocks; pairs stay literals; blocks are at most 255 bytes long.
std::vector<uint8_t> EncodeRuns(std::span<const uint8_t> data);
// The same into a buffer of at least MaxCodedLength(data.size()) bytes; returns N.
size_t EncodeRuns(std::span<const uint8_t> data, std::span<uint8_t> out);

// Why a coded string was refused. The decoder never reads past the string nor writes past
// the output, whatever the string holds.
enum class DecodeFault {
  None,
  BackwardLink,  // a run block's link points into its own count and value
  EndsEarly,     // the string ends inside a block or before the output is full
  PassesLength,  // a run or literal section would write past the output
  LeftOver,      // blocks remain after the output is full
};

// Decodes the coded string to exactly out.size() bytes. On a fault the contents of out are
// unspecified.
DecodeFault DecodeRuns(std::span<const uint8_t> coded, std::span<uint8_t> out);

}  // namespace kestrand::drawformat
