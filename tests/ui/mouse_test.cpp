// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "drawing/graphics_screen.h"
#include "support/fake_host.h"
#include "ui/mouse.h"

namespace kestrand {
namespace {

using machine::MouseButtonId;
using testing::FakeHost;

// The host is declared before the Pc because members are built in that order and the Pc is given a
// reference to it.
struct MouseBench {
  explicit MouseBench(uint64_t start_us = 0) : host({.start_us = start_us}) {}
  FakeHost host;
  machine::Pc pc{host};
};

// Buttons are changed one at a time, so that a test which mixed them up, or looked for any button,
// would fail here.
TEST(MouseButton, TestsOneButton) {
  MouseBench bench;
  machine::Mouse& mouse = bench.pc.mouse;
  mouse.set_button(MouseButtonId::Right, true);
  EXPECT_FALSE(MouseButton(mouse, MouseButtonId::Left));
  EXPECT_TRUE(MouseButton(mouse, MouseButtonId::Right));
  mouse.set_button(MouseButtonId::Left, true);
  EXPECT_TRUE(MouseButton(mouse, MouseButtonId::Left));
  EXPECT_FALSE(MouseButton(mouse, MouseButtonId::Middle));
  mouse.set_button(MouseButtonId::Middle, true);
  EXPECT_TRUE(MouseButton(mouse, MouseButtonId::Middle));
  mouse.set_button(MouseButtonId::Right, false);
  EXPECT_FALSE(MouseButton(mouse, MouseButtonId::Right));
}

TEST(MousePosition, CountsTextCellsFromOneOnTheTextScreenAndPixelsOnTheGraphicsScreen) {
  MouseBench bench;
  struct Case {
    int x, y, column, row;
  };
  // A cell is 8 units wide and high, and the division drops the rest: 632 / 8 + 1 is column 80,
  // 192 / 8 + 1 is row 25, and 15 still belongs to row 2.
  for (const Case& c : {Case{0, 0, 1, 1}, Case{632, 192, 80, 25}, Case{7, 15, 1, 2}, Case{8, 8, 2, 2}}) {
    bench.pc.mouse.move_to(c.x, c.y);
    EXPECT_EQ(MousePosition(bench.pc.mouse, bench.pc.video, Axis::X), c.column) << c.x;
    EXPECT_EQ(MousePosition(bench.pc.mouse, bench.pc.video, Axis::Y), c.row) << c.y;
  }
  EnterGraphicsScreen(bench.pc);
  // In graphics mode the same calls return the pixel itself, counted from 0.
  bench.pc.mouse.move_to(631, 300);
  EXPECT_EQ(MousePosition(bench.pc.mouse, bench.pc.video, Axis::X), 631);
  EXPECT_EQ(MousePosition(bench.pc.mouse, bench.pc.video, Axis::Y), 300);
}

TEST(EnterGraphicsScreen, SetsTheGraphicsModeAndAHiddenCrossHairKeptInTheDrawingArea) {
  MouseBench bench;
  // Shown first, so that the check below proves that entering the graphics screen hides the
  // pointer.
  bench.pc.mouse.show();
  EnterGraphicsScreen(bench.pc);
  EXPECT_TRUE(bench.pc.video.graphics());
  EXPECT_FALSE(bench.pc.mouse.pointer_visible());
  EXPECT_EQ(bench.pc.mouse.hot_x(), 8);
  EXPECT_EQ(bench.pc.mouse.hot_y(), 7);
  // A mouse driver's pointer shape is 16 words of screen mask followed by 16 of cursor mask, one
  // word a row with the leftmost pixel in the highest bit. Bit 7 is therefore pixel 8, the hot
  // spot's column: 0xFF7F clears it in the screen mask and 0x0080 sets it in the cursor mask. Rows
  // 7 and 23 are the horizontal arm, on the hot spot's row.
  const auto& masks = bench.pc.mouse.masks();
  EXPECT_EQ(masks[0], 0xFF7F);
  EXPECT_EQ(masks[6], 0xFFFF);
  EXPECT_EQ(masks[7], 0x81C0);
  EXPECT_EQ(masks[8], 0xFF7F);
  EXPECT_EQ(masks[15], 0xFFFF);
  EXPECT_EQ(masks[16], 0x0080);
  EXPECT_EQ(masks[22], 0x0000);
  EXPECT_EQ(masks[23], 0x7E3F);
  EXPECT_EQ(masks[24], 0x0000);
  EXPECT_EQ(masks[30], 0x0080);
  EXPECT_EQ(masks[31], 0x0000);
  // Far beyond the area on both axes, so the position stops at its last pixel, 639 and 335.
  bench.pc.mouse.move_to(5000, 5000);
  EXPECT_EQ(MousePosition(bench.pc.mouse, bench.pc.video, Axis::X), 639);
  EXPECT_EQ(MousePosition(bench.pc.mouse, bench.pc.video, Axis::Y), 335);
  bench.pc.mouse.move_to(-5, -5);
  EXPECT_EQ(MousePosition(bench.pc.mouse, bench.pc.video, Axis::X), 0);
  EXPECT_EQ(MousePosition(bench.pc.mouse, bench.pc.video, Axis::Y), 0);
  ShowMousePointer(bench.pc.mouse);
  EXPECT_TRUE(bench.pc.mouse.pointer_visible());
  HideMousePointer(bench.pc.mouse);
  EXPECT_FALSE(bench.pc.mouse.pointer_visible());
}

// The click test on a bench whose host presses a button at a given poll.
struct ClickBench : MouseBench {
  // Counts the polls made while the tested function waits, and uses the count to press the button
  // and to release it two polls later. The handler keeps a pointer to this bench, so the bench
  // must not be moved or copied.
  explicit ClickBench(uint64_t start_us = 0) : MouseBench(start_us) {
    host.on_poll = [this](machine::PollKind) {
      ++polls;
      if (polls == press_at) pc.mouse.set_button(button, true);
      if (polls == press_at + 2) pc.mouse.set_button(button, false);
    };
  }
  int polls = 0;
  // The count starts at 1 on the first poll, so -1 means that no press comes.
  int press_at = -1;
  MouseButtonId button = MouseButtonId::Left;
};

TEST(MousePressedAgain, SeesAPressOfEitherButtonWithinFiveTicks) {
  for (MouseButtonId button : {MouseButtonId::Left, MouseButtonId::Right}) {
    ClickBench bench;
    bench.button = button;
    bench.press_at = 100;  // 0.1 s into the window; released right after
    EXPECT_TRUE(MousePressedAgain(bench.pc.mouse, bench.pc.clock));
  }
  ClickBench idle;
  const uint32_t start = idle.pc.clock.ticks();
  EXPECT_FALSE(MousePressedAgain(idle.pc.mouse, idle.pc.clock));
  // Without a press the wait lasts the full five ticks, no more and no less.
  EXPECT_EQ(idle.pc.clock.ticks() - start, 5u);
}

TEST(MousePressedAgain, ForgetsPressesFromBeforeTheWindow) {
  ClickBench bench;
  // This press is already over when the call starts, so a count kept since then must not be taken
  // for a new one.
  bench.pc.mouse.set_button(MouseButtonId::Left, true);
  bench.pc.mouse.set_button(MouseButtonId::Left, false);
  EXPECT_FALSE(MousePressedAgain(bench.pc.mouse, bench.pc.clock));
}

TEST(MousePressedAgain, EndsWhenTheLowWordOfTheTickCountWrapsDuringTheWindow) {
  // 65534 ticks after power-on: the low 16 bits pass 65535 and start again at 0.
  ClickBench bench(uint64_t(65534.5 * 65536.0 * 1e6 / 1193182.0));
  const uint32_t start = bench.pc.clock.ticks();
  // Makes sure that the start time really falls on the last tick but one before the wrap. Five
  // ticks later the low word is 3, smaller than at the start, so a plain comparison of low words
  // would not see the window end.
  ASSERT_EQ(start & 0xFFFF, 65534u);
  EXPECT_FALSE(MousePressedAgain(bench.pc.mouse, bench.pc.clock));
  EXPECT_EQ(bench.pc.clock.ticks() - start, 5u);
}

}  // namespace
}  // namespace kestrand
