// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/expand_pins.h"

#include <gtest/gtest.h>

namespace kestrand {
namespace {

using Column = std::array<uint8_t, 3>;

// The expected output repeats one column of three bytes four times, top pins first.
std::array<uint8_t, 12> Four(Column c) {
  return {c[0], c[1], c[2], c[0], c[1], c[2], c[0], c[1], c[2], c[0], c[1], c[2]};
}

TEST(ExpandTo24Pins, Examples) {
  EXPECT_EQ(ExpandTo24Pins(0x80), Four({0xE0, 0x00, 0x00}));
  EXPECT_EQ(ExpandTo24Pins(0x01), Four({0x00, 0x00, 0x07}));
  // 24h has bits 5 and 2 set. They become pins 6 to 8 and 15 to 17, which cross the byte borders:
  // 03h, 81h, C0h.
  EXPECT_EQ(ExpandTo24Pins(0x24), Four({0x03, 0x81, 0xC0}));
  EXPECT_EQ(ExpandTo24Pins(0xFF), Four({0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(ExpandTo24Pins(0x00), Four({0x00, 0x00, 0x00}));
}

TEST(ExpandTo24Pins, EveryDotBecomesThreeAdjacentPinsInFourEqualColumns) {
  for (int v = 0; v < 256; ++v) {
    const auto out = ExpandTo24Pins(uint8_t(v));
    for (int pin = 0; pin < 24; ++pin) {
      // Pin 0 is the top bit of the first byte, and pins 0 to 2 all come from bit 7 of the input.
      const bool fired = (out[pin / 8] >> (7 - pin % 8)) & 1;
      ASSERT_EQ(fired, bool((v >> (7 - pin / 3)) & 1)) << v << " pin " << pin;
    }
    for (int i = 3; i < 12; ++i) ASSERT_EQ(out[i], out[i % 3]) << v;
  }
}

}  // namespace
}  // namespace kestrand
