// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/plane_edit.h"

#include <gtest/gtest.h>

#include "support/fresh_drawing.h"

namespace kestrand {
namespace {

using testing::FreshDrawing;

TEST(PlaneEdit, MarksTheDrawingChangedFromTheStartAndKeepsWhatWasDrawnForUndo) {
  FreshDrawing d;
  ASSERT_FALSE(d.drawing.unsaved_changes());
  const int16_t index = d.drawing.undo.UndoIndex;
  {
    PlaneEdit edit(d.pc, d.drawing);
    EXPECT_TRUE(d.drawing.unsaved_changes());
    d.line(100, 100, 200, 100, 2);
  }
  EXPECT_EQ(d.drawing.undo.UndoIndex, index + 1);
  d.drawing.undo.step_back(d.pc.video);
  EXPECT_FALSE(d.drawn(150, 100)) << "the snapshot before the line comes back";
}

// A run ended from outside in the middle of a command leaves the ring as it was, but the
// drawing still counts as changed, so a rescue copy is written.
TEST(PlaneEdit, ARunEndedOnTheWayTakesNoSnapshotButCountsAsAChange) {
  FreshDrawing d;
  const int16_t index = d.drawing.undo.UndoIndex;
  try {
    PlaneEdit edit(d.pc, d.drawing);
    throw machine::PowerOff();
  } catch (const machine::PowerOff&) {
  }
  EXPECT_EQ(d.drawing.undo.UndoIndex, index);
  EXPECT_TRUE(d.drawing.unsaved_changes());
}

}  // namespace
}  // namespace kestrand
