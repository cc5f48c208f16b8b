// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/script_run.h"

namespace kestrand::host {
namespace {

// A key as text, so the expectations read as typed: the character, or a zero byte and the
// scan code of an extended key.
std::string AsText(machine::KeyStroke key) {
  // An extended key becomes two bytes, so F1 with scan code 0x3B reads as a zero byte and ';'.
  // Testing the character first keeps it from looking like a typed ';'.
  if (key.character == 0) return std::string(1, '\0') + char(key.scan);
  return std::string(1, char(key.character));
}

using machine::MouseButtonId;
using machine::Pc;

// Reads keys until the run ends, idling on the clock between reads as a busy program would.
struct KeyReader {
  struct Read {
    std::string key;
    uint8_t shift_flags;
    // Virtual time just after the read returned. The shift flags are sampled at the same moment,
    // so both describe the read and not the key press in the script.
    uint64_t at_us;
  };
  std::vector<Read> reads;
  // Zero reads without a pause. Every extra clock poll also moves virtual time on, so a larger
  // number makes a slower reader.
  int clock_polls_between_reads = 0;

  // The returned closure keeps a pointer to this reader, so the reader must stay in place until
  // the run is over. Its loop has no way out: the host has to end the run from inside one of the
  // calls.
  ProgramEntry program() {
    return [this](Pc& pc) {
      for (;;) {
        for (int i = 0; i < clock_polls_between_reads; ++i) pc.clock.ticks();
        const auto key = pc.keyboard.read();
        // A read may come back empty while the script still has time to pass. That records
        // nothing, and the loop simply asks again.
        if (key) reads.push_back({AsText(*key), pc.keyboard.shift_flags(), pc.host.now_us()});
      }
    };
  }
  std::vector<std::string> keys() const {
    std::vector<std::string> keys;
    for (const Read& read : reads) keys.push_back(read.key);
    return keys;
  }
};

TEST(VirtualClockHost, KeysArriveOneAfterAnotherSoNoneIsLostToAFullBuffer) {
  KeyReader reader;
  // Fifty polls before each read make the program slow, so the 30 characters and F1 would pile up
  // if they were delivered without regard to what has been read.
  reader.clock_polls_between_reads = 50;
  const std::string text = "the quick brown fox jumps over";  // more than the buffer holds
  const ScriptRun run = RunScript("type " + text + "\nkey F1\n", {}, reader.program());
  EXPECT_EQ(run.exit_code, 0);
  std::vector<std::string> expected;
  for (char c : text) expected.push_back(std::string(1, c));
  // The explicit length of 2 keeps the leading zero byte; built from the plain literal, the string
  // would be empty.
  expected.push_back(std::string("\0;", 2));
  EXPECT_EQ(reader.keys(), expected);
}

TEST(VirtualClockHost, ShiftIsHeldForTheKeysBetweenDownAndUp) {
  KeyReader reader;
  RunScript("shift down\nkey a\nshift up\nkey b\n", {}, reader.program());
  // The run must stop here if a key is lost, because the next lines index the vector. The first
  // read samples the flags before "shift up" has played.
  ASSERT_EQ(reader.reads.size(), 2u);
  EXPECT_EQ(reader.reads[0].shift_flags, machine::shift_flag::kLeftShift);
  EXPECT_EQ(reader.reads[1].shift_flags, 0);
}

TEST(VirtualClockHost, WaitLetsItsTimePassBeforeTheNextLineAndSkipsAheadWhileTheProgramIdles) {
  KeyReader reader;
  const ScriptRun run = RunScript("key a\nwait 1500\nkey b\n", {}, reader.program());
  ASSERT_EQ(reader.reads.size(), 2u);
  const uint64_t between_us = reader.reads[1].at_us - reader.reads[0].at_us;
  // The lower bound is the whole wait of 1500 ms. The upper one leaves 1 ms for the polls around
  // it, so a host that overshoots its wait fails as well.
  EXPECT_GE(between_us, 1'500'000u);
  EXPECT_LT(between_us, 1'501'000u);
}

TEST(VirtualClockHost, EveryPollMovesTheClockOnSoWaitingLoopsEnd) {
  const ScriptRun run = RunScript("", {}, [](Pc& pc) {
    const uint32_t start = pc.clock.ticks();
    // The body is empty because the poll in the condition is itself what moves time on. With a
    // clock that stood still between events, this loop would hang.
    while (pc.clock.ticks() < start + 18) {
    }
    pc.mouse.state();
  });
  EXPECT_EQ(run.exit_code, 0);
  // Eighteen ticks turned into microseconds: ticks divided by ticks per second, times a million.
  EXPECT_GE(run.host->now_us(), 18 * 1e6 / machine::kTicksPerSecond);
}

TEST(VirtualClockHost, MouseMovesAreClampedToTheDriverRanges) {
  std::vector<machine::MouseState> seen;
  RunScript("mouse 100 50\nkey a\nmouse 900 -4\nkey b\n", {}, [&](Pc& pc) {
    for (;;) {
      // Mouse first, as the editor loop asks: the lines after a key run once it is read.
      const machine::MouseState state = pc.mouse.state();
      // The state was taken before this read, so each entry shows the mouse as it stood when its
      // key was fetched. Empty reads add nothing, which leaves one entry per key line.
      if (!!pc.keyboard.read()) seen.push_back(state);
    }
  });
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].x, 100);
  EXPECT_EQ(seen[0].y, 50);
  // 900 is cut to the last column unit and, below, -4 to 0, while 100 and 50 lie inside the ranges
  // and come through unchanged.
  EXPECT_EQ(seen[1].x, 639);  // the text screen's range: 640 x 200 units
  EXPECT_EQ(seen[1].y, 0);
}

// The editor's click test: reset the press counters, let five ticks pass, look again.
bool PressedAgain(Pc& pc) {
  // The counts returned here are thrown away: asking for them clears them, so the final check sees
  // just the presses made during the five ticks.
  pc.mouse.presses(MouseButtonId::Left);
  pc.mouse.presses(MouseButtonId::Right);
  const uint16_t target = static_cast<uint16_t>(pc.clock.ticks() + 5);
  while (static_cast<uint16_t>(pc.clock.ticks()) < target) {
  }
  // Either button counts, which is why a left click followed by a right one is taken for a double
  // click.
  return pc.mouse.presses(MouseButtonId::Left) + pc.mouse.presses(MouseButtonId::Right) > 0;
}

// What a polling loop like the editor's makes of the clicks of a script.
std::vector<std::string> Clicks(const std::string& script) {
  std::vector<std::string> clicks;
  RunScript(script, {}, [&](Pc& pc) {
    for (;;) {
      // Bit 0 is the left button. A right press alone does not start a click here; it matters only
      // inside PressedAgain.
      if (pc.mouse.state().buttons & 1) {
        clicks.push_back(PressedAgain(pc) ? "double" : "single");
        // Waits for the release, so a button still held after the five ticks is not counted as
        // another click on the next pass.
        while (pc.mouse.state().buttons & 1) {
        }
      }
      // The key itself is of no interest, but the read is needed: script lines behind a key wait
      // for it, and asking for a key is where the run can end.
      pc.keyboard.read();
    }
  });
  return clicks;
}

TEST(VirtualClockHost, ClicksCloseTogetherMakeADoubleClickAndAHeldPressASingleOne) {
  struct Case {
    const char* script;
    std::vector<std::string> clicks;
  };
  // The five ticks of PressedAgain fall between the waits of 50 and 400 ms, so the first gives a
  // double click and the second two single ones. In the last case the second click waits behind
  // "key b", which is not read until the first click has been judged.
  const Case cases[] = {
      {"click left\n", {"single"}},
      {"click left\nclick left\n", {"double"}},
      {"click left\nwait 50\nclick left\n", {"double"}},
      {"click left\nwait 50\nclick right\n", {"double"}},
      {"click left\nwait 400\nclick left\n", {"single", "single"}},
      {"press left\nwait 300\nrelease left\n", {"single"}},
      {"key a\nclick left\nkey b\nclick left\n", {"single", "single"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Clicks(c.script), c.clicks) << c.script;
}

TEST(VirtualClockHost, RunEndsWhenTheScriptIsUsedUpAndTheProgramAsksForAKey) {
  int keyboard_polls_after_script = 0;
  bool returned = false;
  // Mouse polls alone carry time to 20 ms, enough for the press and its release to play, and they
  // do not end the run although the script is used up by then.
  const ScriptRun run = RunScript("click left\n", {}, [&](Pc& pc) {
    while (pc.host.now_us() < 20'000) pc.mouse.state();
    ++keyboard_polls_after_script;
    // The host ends the run inside this call, so the next line is not reached and "returned" stays
    // false.
    pc.keyboard.key_waiting();
    returned = true;
  });
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(keyboard_polls_after_script, 1);
  EXPECT_FALSE(returned);
  EXPECT_EQ(run.pc->mouse.buttons(), 0);
}

TEST(VirtualClockHost, APendingReleaseKeepsTheRunGoing) {
  const ScriptRun run = RunScript("press left\nwait 100\nrelease left\n", {}, [](Pc& pc) {
    // Reads made during the 100 ms wait find no key, yet they must not end the run, because the
    // release is still to come.
    for (;;) pc.keyboard.read();
  });
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.pc->mouse.buttons(), 0);
  EXPECT_GE(run.host->now_us(), 100'000u);
}

TEST(VirtualClockHost, RunEndsWhenTheProgramReturnsEvenWithLinesLeft) {
  // One read and a return: "key b" is left over, and that counts as a normal end with no message.
  const ScriptRun run = RunScript("key a\nkey b\n", {}, [](Pc& pc) { pc.keyboard.read(); });
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(run.message.empty());
}

TEST(VirtualClockHost, RunStillGoingAfterTwentyFourVirtualHoursEndsWithStatusThree) {
  const auto idle = [](Pc& pc) {
    for (;;) pc.keyboard.read();
  };
  // 86,400,000 ms is exactly 24 hours, so the limit is reached during the wait itself. The second
  // script waits one second less, which leaves time for its key.
  const ScriptRun late = RunScript("wait 86400000\nkey a\n", {}, idle);
  EXPECT_EQ(late.exit_code, 3);
  EXPECT_THAT(late.message, ::testing::StartsWith("stalled at line 1: \"wait 86400000\""));
  const ScriptRun in_time = RunScript("wait 86399000\nkey a\n", {}, idle);
  EXPECT_EQ(in_time.exit_code, 0);
}

TEST(VirtualClockHost, TonesAreRecordedAndLastAsLongAsTheSpeakerWaits) {
  uint64_t after_host_tone_us = 0, before_us = 0;
  const ScriptRun run = RunScript("", {}, [&](Pc& pc) {
    before_us = pc.host.now_us();
    // A tone given straight to the host is recorded but takes no time; the speaker's calls below
    // wait for their length.
    pc.host.tone(100, 3);
    after_host_tone_us = pc.host.now_us();
    pc.speaker.tone(2000, 1);
    pc.speaker.tone(440, 0.5);
  });
  EXPECT_EQ(after_host_tone_us, before_us);
  ASSERT_EQ(run.tones.size(), 3u);
  EXPECT_EQ(run.tones[1].frequency_hz, 2000);
  EXPECT_EQ(run.tones[2].length_ticks, 0.5);
  // Just the two speaker tones count, 1 + 0.5 ticks. The three ticks of the host tone are not part
  // of the sum.
  EXPECT_GE(run.host->now_us(), 1.5 * 1e6 / machine::kTicksPerSecond);
}

TEST(VirtualClockHost, MissingDriveFolderEndsTheRunBeforeItStarts) {
  Options options;
  options.drives.emplace_back('D', "/no/such/folder/anywhere");
  // Set by the program itself, so it tells a run refused at the drive check from one that started
  // and then failed.
  bool ran = false;
  const ScriptRun run = RunScript("", options, [&](Pc&) { ran = true; });
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_THAT(run.message, ::testing::HasSubstr("/no/such/folder/anywhere"));
  EXPECT_FALSE(ran);
}

TEST(VirtualClockHost, DriveCIsTheGivenFolderAndTheCurrentDrive) {
  testing::TempFolder folder;
  folder.write("PLAN.KTR", "KT2");
  bool found = false;
  const ScriptRun run = testing::RunOnDrive(folder, "", [&](Pc& pc) {
    // The drive is compared first, so the search for the file counts only once C is the current
    // drive. The program asks for no key and the run ends by its return.
    found = pc.dos.current_drive() == 'C' && pc.dos.find_first("*.KTR", 0).value.name == "PLAN.KTR";
  });
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace kestrand::host
