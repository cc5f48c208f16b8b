// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "host/sdl/audio.h"

namespace kestrand::host {
namespace {

TEST(SquareWave, HasTheToneFrequencyAndLengthAndHalfOfEachCycleHigh) {
  // The warning tone: 2000 Hz for one tick of the PC's clock.
  const auto samples = SquareWave(2000, 1 / 18.2065, 44100);
  ASSERT_EQ(samples.size(), 2422u);
  int flips = 0, high = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    if (samples[i] > 0) ++high;
    if (i > 0 && (samples[i] > 0) != (samples[i - 1] > 0)) ++flips;
  }
  EXPECT_GT(samples.front(), 0);
  EXPECT_NEAR(flips, 2 * 2000 / 18.2065, 2);  // two flips a cycle
  EXPECT_NEAR(high, int(samples.size()) / 2, 25);
}

TEST(SquareWave, FrequenciesTheRateCannotCarryAreSilence) {
  EXPECT_TRUE(SquareWave(0, 1, 44100).empty());
  EXPECT_TRUE(SquareWave(-5, 1, 44100).empty());
  EXPECT_TRUE(SquareWave(22050, 1, 44100).empty());
  EXPECT_TRUE(SquareWave(440, 0, 44100).empty());
  EXPECT_FALSE(SquareWave(22049, 1, 44100).empty());
}

}  // namespace
}  // namespace kestrand::host
