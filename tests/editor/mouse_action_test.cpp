// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/mouse_actions.h"
#include "editor_run.h"
#include "support/fresh_drawing.h"

namespace kestrand::testing {
namespace {

using machine::MouseButtonId;

// A 16-foot drawing on a machine driven by timed events, the actions called directly.
class MouseActionTest : public ::testing::Test {
 protected:

  // Takes effect at once, so an action called next finds the button already down at this place.
  void press(MouseButtonId button, int x, int y) {
    pc.mouse.move_to(x, y);
    pc.mouse.set_button(button, true);
  }
  // Only queues the move; it happens while the action under test is waiting. The delay is given in
  // milliseconds and the host counts in microseconds, hence the factor of 1000.
  void move_after(uint64_t after_ms, int x, int y) {
    host.after(after_ms * 1000, [this, x, y] { pc.mouse.move_to(x, y); });
  }
  void set_after(uint64_t after_ms, MouseButtonId button, bool down) {
    host.after(after_ms * 1000, [this, button, down] { pc.mouse.set_button(button, down); });
  }
  // The first press is immediate and the rest is queued: up at 10 ms, down again at 30, up at 40.
  // All of it falls within the click test at the start of an action, whereas the 400 ms holds in
  // the tests outlast it.
  void double_click(MouseButtonId button, int x, int y) {
    press(button, x, y);
    set_after(10, button, false);
    set_after(30, button, true);
    set_after(40, button, false);
  }

  FreshDrawing drawing{16, Unit::Feet, {.step_us = 100}};
  // These references point into the member above, which must therefore be declared, and so
  // constructed, first.
  FakeHost& host = drawing.host;
  machine::Pc& pc = drawing.pc;
  Drawing& d = drawing.drawing;
};

// The right press sets the start point to (100, 200). The left drag then goes 213 pixels across
// for 5' 4" and 426 pixels for 10' 8".
TEST_F(MouseActionTest, WhileTheLeftButtonIsDownTheReadOutFollowsThePointerAndTheMarkerStays) {
  press(MouseButtonId::Right, 100, 200);
  set_after(400, MouseButtonId::Right, false);
  RightButtonAction(pc, d);

  press(MouseButtonId::Left, 100, 200);
  std::vector<std::string> shown;
  Pixel marker, cursor;
  move_after(400, 313, 200);
  // The looks at 450 and 550 ms fall between the pointer's moves at 400 and 500 and the release at
  // 600, so each sees a settled position while the button is still down.
  host.after(450'000, [&] { shown.push_back(ReadOut(pc.video)); });
  move_after(500, 526, 200);
  host.after(550'000, [&] {
    shown.push_back(ReadOut(pc.video));
    marker = MarkerTip(pc.video);
    cursor = CursorTip(pc.video);
  });
  set_after(600, MouseButtonId::Left, false);
  LeftButtonAction(pc, d);

  EXPECT_EQ(shown, (std::vector<std::string>{"Line Length = 5' 4\"", "Line Length = 10' 8\""}));
  EXPECT_EQ(marker, Pixel(100, 200));
  EXPECT_EQ(cursor, Pixel(-1, -1)) << "no cursor sprite while dragging";
  // Once the action has returned, the cursor sprite is back, at the pointer's last place.
  EXPECT_EQ(CursorTip(pc.video), Pixel(526, 200));
}

TEST_F(MouseActionTest, OnlyDrawingCountsAsAChange) {
  press(MouseButtonId::Left, 300, 100);
  set_after(400, MouseButtonId::Left, false);
  LeftButtonAction(pc, d);
  EXPECT_FALSE(d.unsaved_changes()) << "left press";

  press(MouseButtonId::Right, 300, 150);
  set_after(400, MouseButtonId::Right, false);
  RightButtonAction(pc, d);
  EXPECT_FALSE(d.unsaved_changes()) << "right press";

  double_click(MouseButtonId::Left, 350, 150);
  LeftButtonAction(pc, d);
  EXPECT_TRUE(d.unsaved_changes()) << "left double click";

  // The left double click has already marked a change. Setting the drawing as saved makes the
  // right double click prove that it marks one itself.
  d.doc.DrawingSaved = true;
  double_click(MouseButtonId::Right, 400, 150);
  RightButtonAction(pc, d);
  EXPECT_TRUE(d.unsaved_changes()) << "right double click";
}

TEST_F(MouseActionTest, ALineWaitsTwoClockTicksBeforeHandingBack) {
  double_click(MouseButtonId::Left, 350, 150);
  const uint32_t start = pc.clock.ticks();
  // A window closed during the pause must already see the line as a change to ask about.
  bool unsaved_at_last_poll = false;
  // Each poll overwrites the flag, so what remains is the state seen at the last poll before the
  // action returned.
  host.on_poll = [&](machine::PollKind) { unsaved_at_last_poll = d.unsaved_changes(); };
  LeftButtonAction(pc, d);
  EXPECT_TRUE(unsaved_at_last_poll);
  // Five ticks of click test, then the pause.
  EXPECT_GE(pc.clock.ticks() - start, 7u);
  // Five ticks and two make seven; one more is allowed because the count may start or end partway
  // through a tick.
  EXPECT_LE(pc.clock.ticks() - start, 8u);
}

}  // namespace
}  // namespace kestrand::testing
