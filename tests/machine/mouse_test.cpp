// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/mouse.h"

#include <gtest/gtest.h>

#include "support/fake_host.h"

namespace kestrand::machine {
namespace {

using testing::FakeHost;

// Feeds a Mouse button, wheel and position input and reads back the pointer, the counters and the
// shape, over a Video and a FakeHost that are built anew for each test. The mouse is declared last
// because it is built from the other two. Tests change the screen mode on the video alone, and the
// mouse must follow it without being told. State and press reads leave a record in the host's poll
// list.
struct MouseTest : ::testing::Test {
  FakeHost host;
  Video video;
  Mouse mouse{host, video};
};

TEST_F(MouseTest, HideCounterNeedsAShowForEveryHideAndNeverGoesAboveVisible) {
  mouse.reset();
  EXPECT_FALSE(mouse.pointer_visible());
  mouse.show();
  EXPECT_TRUE(mouse.pointer_visible());
  mouse.show();  // extra shows do no harm...
  mouse.hide();  // ...so one hide hides again
  EXPECT_FALSE(mouse.pointer_visible());
  // This is the second hide in a row, so the show after it leaves one hide outstanding and the
  // pointer stays hidden until the next show.
  mouse.hide();
  mouse.show();
  EXPECT_FALSE(mouse.pointer_visible());
  mouse.show();
  EXPECT_TRUE(mouse.pointer_visible());
  mouse.reset();
  EXPECT_FALSE(mouse.pointer_visible());
}

TEST_F(MouseTest, PressCountersCountDownChangesAndEachReadResetsItsOwn) {
  mouse.set_button(MouseButtonId::Left, true);
  mouse.set_button(MouseButtonId::Left, true);  // still held: no new press
  mouse.set_button(MouseButtonId::Left, false);
  mouse.set_button(MouseButtonId::Left, true);
  mouse.set_button(MouseButtonId::Right, true);
  // The left button is bit 0 and the right bit 1, so both held read 1 + 2 = 3, and 2 once the left
  // is let go.
  EXPECT_EQ(mouse.state().buttons, 3);
  EXPECT_EQ(mouse.presses(MouseButtonId::Left), 2);
  EXPECT_EQ(mouse.presses(MouseButtonId::Left), 0);
  EXPECT_EQ(mouse.presses(MouseButtonId::Right), 1);
  mouse.set_button(MouseButtonId::Left, false);
  EXPECT_EQ(mouse.state().buttons, 2);
  EXPECT_EQ(mouse.presses(MouseButtonId::Middle), 0);
  // Two state reads and four presses reads make six; the set_button calls add no poll.
  EXPECT_EQ(host.polls, std::vector<PollKind>(6, PollKind::Mouse));
}

TEST_F(MouseTest, TheWheelAddsUpNotchesUntilReadAndResetForgetsThem) {
  mouse.turn_wheel(2);
  mouse.turn_wheel(-3);
  EXPECT_EQ(mouse.wheel_turned(), -1);
  EXPECT_EQ(mouse.wheel_turned(), 0);
  mouse.turn_wheel(4);
  mouse.reset();
  EXPECT_EQ(mouse.wheel_turned(), 0);
}

TEST_F(MouseTest, GraphicsScreenLimitsClampThePointerToTheDrawingArea) {
  video.set_mode(VideoMode::Ega640x350);
  mouse.reset();
  // A reset centres the pointer: 640 / 2 and 350 / 2.
  EXPECT_EQ(mouse.state().x, 320);
  EXPECT_EQ(mouse.state().y, 175);
  mouse.move_to(639, 349);
  EXPECT_EQ(mouse.state().y, 349);
  mouse.set_x_range(0, 639);
  mouse.set_y_range(335, 0);  // either order
  EXPECT_EQ(mouse.state().y, 335);  // the limit pulls the pointer in at once
  mouse.move_to(-20, 1000);
  EXPECT_EQ(mouse.state().x, 0);
  EXPECT_EQ(mouse.state().y, 335);
  mouse.move_to_screen_pixel(100.7, 200.2);
  EXPECT_EQ(mouse.state().x, 100);
  EXPECT_EQ(mouse.state().y, 200);
}

TEST_F(MouseTest, TextScreenCountsEightUnitsACell) {
  mouse.reset();
  EXPECT_EQ(mouse.state().x, 320);
  EXPECT_EQ(mouse.state().y, 100);
  mouse.move_to(2000, 2000);
  EXPECT_EQ(mouse.state().x, 639);
  EXPECT_EQ(mouse.state().y, 199);
  // The bottom-right cell of the picture is cell (80, 25): units (632..639, 192..199).
  mouse.move_to_screen_pixel(635, 345);
  EXPECT_EQ(mouse.state().x / 8, 79);
  EXPECT_EQ(mouse.state().y / 8, 24);
  mouse.move_to_screen_pixel(0, 13.9);  // still the first row of cells
  EXPECT_EQ(mouse.state().y / 8, 0);
}

TEST_F(MouseTest, ModeSetGivesTheNewScreensRangesAndPullsThePointerIn) {
  video.set_mode(VideoMode::Ega640x350);
  mouse.reset();
  mouse.set_y_range(0, 335);
  mouse.move_to(600, 330);
  video.set_mode(VideoMode::Text80x25);
  EXPECT_EQ(mouse.state().x, 600);
  EXPECT_EQ(mouse.state().y, 199);
  video.set_mode(VideoMode::Ega640x350);
  mouse.move_to(0, 349);  // the old 335 limit is gone with the mode set
  EXPECT_EQ(mouse.state().y, 349);
}

TEST_F(MouseTest, ResetRestoresTheDefaultPointerShape) {
  // Taken before any reset, so the shape a new mouse starts with must equal the one a reset
  // restores.
  const std::array<uint16_t, 32> before = mouse.masks();
  std::array<uint16_t, 32> cross{};
  cross.fill(0xFF7F);
  mouse.set_graphics_pointer(8, 7, cross);
  EXPECT_EQ(mouse.masks(), cross);
  EXPECT_EQ(mouse.hot_x(), 8);
  EXPECT_EQ(mouse.hot_y(), 7);
  mouse.reset();
  EXPECT_EQ(mouse.masks(), before);
  EXPECT_EQ(mouse.hot_x(), 0);
  EXPECT_EQ(mouse.hot_y(), 0);
}

}  // namespace
}  // namespace kestrand::machine
