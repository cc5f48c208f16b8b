// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "support/script_run.h"

namespace kestrand::host {
namespace {

const std::string kEditor = testing::NewDrawingKeys();

struct TimedRun {
  ScriptRun run;
  double seconds;
};

TimedRun Timed(const std::string& script) {
  testing::TempFolder drive;
  const auto start = std::chrono::steady_clock::now();
  ScriptRun run = testing::RunOnDrive(drive, script);
  return {std::move(run), std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
}

// A drag reads only the mouse: the release after a key must still end it, and the key
// then reaches the editor, as typed ahead.
TEST(Stalls, AReleaseAfterAKeyEndsTheDragAndTheKeyComesAfter) {
  const TimedRun timed = Timed(kEditor + "mouse 100 100\npress left\nwait 400\nmouse 200 150\nkey L\nkey x\n"
                                         "release left\nwait 50\n");
  ASSERT_EQ(timed.run.exit_code, 0) << timed.run.message;
  EXPECT_LT(timed.seconds, 30);
  // The drag moved the cursor; L then drew from the start point at the centre to it.
  const machine::Video& video = timed.run.pc->video;
  EXPECT_TRUE(testing::PlaneBit(video, 320, 174));
  EXPECT_TRUE(testing::PlaneBit(video, 200, 150));
}

TEST(Stalls, ALongWaitWithTheButtonHeldEndsAtOnce) {
  const TimedRun timed =
      Timed(kEditor + "mouse 100 100\npress left\nwait 3211336\nmouse 200 150\nwait 50\nrelease left\nwait 50\n");
  ASSERT_EQ(timed.run.exit_code, 0) << timed.run.message;
  EXPECT_GE(timed.run.host->now_us(), 3'211'336'000u);
  EXPECT_LT(timed.seconds, 30);
}

// A run that can never end names the line it is stuck at, in good time.
TEST(Stalls, ARunThatCannotEndNamesItsLine) {
  struct Case {
    std::string script, stuck;
  };
  const Case cases[] = {
      {kEditor + "mouse 100 100\npress left\nwait 400\nmouse 200 150\n", "stalled at line 10: \"mouse 200 150\""},
      {kEditor + "press right\nwait 400\n", "stalled at line 8: \"wait 400\""},
  };
  for (const Case& c : cases) {
    const TimedRun timed = Timed(c.script);
    EXPECT_EQ(timed.run.exit_code, 3) << c.script;
    EXPECT_THAT(timed.run.message, ::testing::StartsWith(c.stuck));
    EXPECT_LT(timed.seconds, 30);
  }
}

// Keys typed while the button is held fill the buffer; the rest are lost with a beep
// each, as on a PC, and the release still ends the drag.
TEST(Stalls, KeysBeyondWhatTheBufferHoldsAreDroppedWithABeep) {
  std::string script = kEditor + "press left\nwait 400\n";
  for (int i = 0; i < 20; ++i) script += "key x\n";
  script += "release left\n";
  const TimedRun timed = Timed(script);
  EXPECT_EQ(timed.run.exit_code, 0) << timed.run.message;
  const auto beeps = std::count_if(timed.run.tones.begin(), timed.run.tones.end(), [](const Tone& tone) {
    return tone.frequency_hz == machine::Keyboard::kFullBeepHz;
  });
  EXPECT_EQ(beeps, 20 - machine::Keyboard::kBufferSize);
}

}  // namespace
}  // namespace kestrand::host
