// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/keyboard.h"

#include <gtest/gtest.h>

#include "support/fake_host.h"

namespace kestrand::machine {
namespace {

using testing::FakeHost;

TEST(Keyboard, ReadsKeysInTheOrderTypedAndExtendedKeysAsZeroAndScan) {
  FakeHost host;
  Keyboard keyboard(host);
  keyboard.push({'a', 0x1E});
  keyboard.push({0, 0x4B});     // Left arrow
  // With a scan code present, the E0h is only a prefix and reads back as 0, just as for the plain
  // arrow. With scan code 0 there is no extended key to report, so the next stroke keeps E0h as
  // its character.
  keyboard.push({0xE0, 0x48});  // grey Up arrow of an enhanced keyboard
  keyboard.push({0xE0, 0});     // the character E0h typed on the keypad
  EXPECT_EQ(keyboard.read(), (KeyStroke{'a', 0x1E}));
  EXPECT_EQ(keyboard.read(), (KeyStroke{0, 0x4B}));
  EXPECT_EQ(keyboard.read(), (KeyStroke{0, 0x48}));
  EXPECT_EQ(keyboard.read(), (KeyStroke{0xE0, 0}));
  // An empty buffer gives no value instead of waiting for a key.
  EXPECT_EQ(keyboard.read(), std::nullopt);
}

TEST(Keyboard, FullBufferRefusesTheSixteenthKeyUntilOneIsRead) {
  FakeHost host;
  Keyboard keyboard(host);
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(keyboard.push({static_cast<uint8_t>('a' + i), 0}));
  EXPECT_FALSE(keyboard.push({'z', 0}));
  EXPECT_EQ(keyboard.read()->character, 'a');
  // The refused 'z' was dropped, not held back, so it has to be pushed again. It then comes last,
  // after 'b' to 'o'.
  EXPECT_TRUE(keyboard.push({'z', 0}));
  std::string rest;
  while (keyboard.key_waiting()) rest += char(keyboard.read()->character);
  EXPECT_EQ(rest, "bcdefghijklmnoz");
}

TEST(Keyboard, ProgramSideAsksTheHostFirstSoKeysTypedMeanwhileArrive) {
  FakeHost host;
  Keyboard keyboard(host);
  // The host types from inside the poll, and only into an empty buffer: the poll by key_waiting
  // adds the 'q', and the poll by read finds it there and adds no second one.
  host.on_poll = [&](PollKind kind) {
    if (kind == PollKind::Keyboard && keyboard.buffer_empty()) keyboard.push({'q', 0x10});
  };
  EXPECT_TRUE(keyboard.key_waiting());
  EXPECT_EQ(keyboard.read()->character, 'q');
  EXPECT_EQ(host.polls, (std::vector<PollKind>{PollKind::Keyboard, PollKind::Keyboard}));
  host.on_poll = nullptr;
  keyboard.push({'x', 0});  // host side: no poll
  EXPECT_EQ(host.polls.size(), 2u);
}

}  // namespace
}  // namespace kestrand::machine
