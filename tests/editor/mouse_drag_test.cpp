// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "editor_run.h"

namespace kestrand::testing {
namespace {

// The right press puts the start point at (100, 200). The 400 ms wait with the left button down
// makes the press a hold and not a click, so the pointer's later moves drag the cursor alone.
TEST(MouseDrag, LeftDragMovesTheCursorAndLeavesTheStartMarker) {
  const host::ScriptRun run = RunInEditor(RightPressAt(100, 200) + "press left\nwait 400\n" + At(200, 150) +
                                          "wait 50\n" + At(313, 200) + "wait 50\nrelease left\nwait 50\n");
  const machine::Video& video = run.pc->video;
  EXPECT_EQ(CursorTip(video), Pixel(313, 200));
  EXPECT_EQ(MarkerTip(video), Pixel(100, 200));
  // Drawn lines show up in plane 1, so an empty interior means that the drag left nothing in the
  // drawing.
  EXPECT_TRUE(InteriorPixels(video, 1).empty());
  EXPECT_EQ(ReadOut(video), "Line Length = 5' 4\"");  // 213 pixels across
}

// Unlike the left drag, this one takes the marker along: both sprites end at the release point,
// (250, 120), not where the button went down.
TEST(MouseDrag, RightPressMovesStartPointAndCursorWithoutChangingTheDrawing) {
  const std::string press = At(100, 100) + "press right\nwait 400\n" + At(250, 120) + "wait 50\nrelease right\nwait 50\n";
  const host::ScriptRun run = RunInEditor(press);
  const machine::Video& video = run.pc->video;
  EXPECT_EQ(CursorTip(video), Pixel(250, 120));
  EXPECT_EQ(MarkerTip(video), Pixel(250, 120));
  EXPECT_TRUE(InteriorPixels(video, 1).empty());

  // Nothing to lose: Q leaves for the opening menu without asking.
  const host::ScriptRun left = RunInEditor(press + "key Q\nwait 100\n");
  // The opening menu is a text screen, so graphics being off shows that Q has left the drawing.
  EXPECT_FALSE(left.pc->video.graphics());
}

// A click followed within 30 ms by a press that stays down starts the stroke, which then follows
// the pointer across and down.
TEST(MouseDrag, RightDoubleClickAndDragDrawsAGreenStrokeEndingAtThePointer) {
  const host::ScriptRun run = RunInEditor(At(100, 100) + "click right\nwait 30\npress right\nwait 400\n" +
                                          At(150, 100) + "wait 50\n" + At(150, 150) +
                                          "wait 50\nrelease right\nwait 50\n");
  const machine::Video& video = run.pc->video;
  int missing = 0;
  for (int x = 100; x <= 150; ++x) missing += !PlaneBit(video, x, 100);
  for (int y = 100; y <= 150; ++y) missing += !PlaneBit(video, 150, y);
  EXPECT_EQ(missing, 0);
  // Each leg has 51 pixels and they share the corner at (150, 100), which makes 101. With none
  // missing, the exact total also rules out stray pixels.
  EXPECT_EQ(InteriorPixels(video, 1).size(), 101u);
  // The white pen tip is gone: with both sprites on the same point plane 3 cancels, so
  // only white would show there.
  EXPECT_TRUE(InteriorPixels(video, 3).empty());
  EXPECT_EQ(CursorTip(video), Pixel(150, 150));
  EXPECT_EQ(MarkerTip(video), Pixel(150, 150));
}

// One Backspace must clear the whole stroke. Undo and Q are tried in separate runs, because after
// the undo Q would no longer be asking about the stroke as it was drawn.
TEST(MouseDrag, TheStrokeIsOneUndoStepAndCountsAsAChange) {
  const std::string stroke = At(100, 100) + "click right\nwait 30\npress right\nwait 400\n" + At(150, 100) +
                             "wait 50\nrelease right\nwait 50\n";
  const host::ScriptRun undone = RunInEditor(stroke + "key Backspace\n");
  EXPECT_TRUE(InteriorPixels(undone.pc->video, 1).empty());
  const host::ScriptRun asked = RunInEditor(stroke + "key Q\n");
  // The question on row 25 is the sign that Q saw a change; without one it leaves at once.
  EXPECT_NE(TextRow(asked.pc->video, 25).find("Changes not saved!"), std::string::npos);
}

}  // namespace
}  // namespace kestrand::testing
