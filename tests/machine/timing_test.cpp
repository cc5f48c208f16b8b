// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/fake_host.h"
#include "machine/clock.h"
#include "machine/speaker.h"

namespace kestrand::machine {
namespace {

using testing::FakeHost;

// A tick lasts about 54,925.4 microseconds, so 54,925 still counts 0 and 54,926 counts 1. With a
// step of 0 the host's time stays where each case puts it.
TEST(Clock, CountsEighteenPointTwoTicksASecond) {
  FakeHost host({.step_us = 0});
  Clock clock(host);
  const struct {
    uint64_t us;
    uint32_t ticks;
  } cases[] = {
      {0, 0}, {54'925, 0}, {54'926, 1}, {1'000'000, 18}, {10'000'000, 182}, {3'600'000'000, 65543},
      {86'400'000'000, 1'573'042},
  };
  for (const auto& c : cases) {
    host.time_us = c.us;
    EXPECT_EQ(clock.ticks(), c.ticks) << c.us << " us";
  }
  // One poll of kind Clock for each reading, and no poll of another kind.
  EXPECT_EQ(host.polls, std::vector<PollKind>(std::size(cases), PollKind::Clock));
}

TEST(Speaker, ToneIsHandedToTheHostAndLastsItsLengthInTime) {
  const struct {
    double ticks;
    uint64_t length_us;
  } cases[] = {{1, 54'925}, {0.5, 27'463}, {5, 274'626}, {0, 0}};
  for (const auto& c : cases) {
    // A fresh host for each case, so that its time and its list of tones belong to one call.
    FakeHost host({.step_us = 100});
    Clock clock(host);
    Speaker speaker(host, clock);
    speaker.tone(2000, c.ticks);
    ASSERT_EQ(host.tones.size(), 1u);
    EXPECT_EQ(host.tones[0], std::make_pair(2000.0, c.ticks));
    EXPECT_GE(host.time_us, c.length_us) << c.ticks << " ticks";
    // The wait may overrun by less than one clock step of 100 microseconds.
    EXPECT_LT(host.time_us, c.length_us + 100) << c.ticks << " ticks";
  }
}

}  // namespace
}  // namespace kestrand::machine
