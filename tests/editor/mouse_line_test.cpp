// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "editor_run.h"

namespace kestrand::testing {
namespace {

// The fresh drawing's start point is pixel (320, 174). After the line both start point and cursor
// sit on its far end, which is why the read-out is back at zero and a next line would continue
// from there.
TEST(MouseLine, DoubleClickDrawsFromTheStartPointAndOneUndoRemovesIt) {
  const host::ScriptRun drawn = RunInEditor(LeftDoubleClickAt(420, 100));
  const machine::Video& video = drawn.pc->video;
  const auto line = InteriorPixels(video, 1);
  EXPECT_EQ(line.size(), 101u);  // one pixel a column from x 320 to 420
  EXPECT_TRUE(PlaneBit(video, 320, 174));
  EXPECT_TRUE(PlaneBit(video, 420, 100));
  EXPECT_EQ(MarkerTip(video), Pixel(420, 100));
  EXPECT_EQ(CursorTip(video), Pixel(420, 100));
  EXPECT_EQ(ReadOut(video), "Line Length = 0' 0\"");

  const host::ScriptRun undone = RunInEditor(LeftDoubleClickAt(420, 100) + "key Backspace\n");
  EXPECT_TRUE(InteriorPixels(undone.pc->video, 1).empty());
}

// Q must stop to ask here, on row 25, instead of leaving for the menu.
TEST(MouseLine, TheLineCountsAsAChange) {
  const host::ScriptRun run = RunInEditor(LeftDoubleClickAt(420, 100) + "key Q\n");
  EXPECT_NE(TextRow(run.pc->video, 25).find("Changes not saved!"), std::string::npos);
}

// Where the line should end: on the start point's row, on its column, or at the pointer itself.
enum class Snap { Horizontal, Vertical, Unchanged };

// The slope t is taken in inches: a pixel step down is 1.3977 times a step across in a
// 16-foot drawing, so t = 1.3977 x (pixels up / pixels across).
TEST(MouseLine, ShiftSnapsFlatLinesHorizontalAndSteepLinesVertical) {
  // Offsets from the start point, with up counted positive. The pairs 35 and 36, and 143 and 144,
  // sit on either side of the limits t = 0.5 and t = 2.
  struct Case {
    int across, up;
    bool shift;
    Snap snap;
  };
  const Case cases[] = {
      {100, 29, true, Snap::Horizontal},   // t = 0.41
      {40, 72, true, Snap::Vertical},      // t = 2.52
      {100, 72, true, Snap::Unchanged},    // t = 1.01
      {100, 35, true, Snap::Horizontal},   // t = 0.489
      {100, 36, true, Snap::Unchanged},    // t = 0.503
      {100, 143, true, Snap::Unchanged},   // t = 1.999
      {100, 144, true, Snap::Vertical},    // t = 2.013
      {-100, -29, true, Snap::Horizontal}, // left and down: the same slope
      {0, 60, true, Snap::Vertical},       // on the start point's x: t = 1000
      {100, 29, false, Snap::Unchanged},
  };
  constexpr int kStartX = 200, kStartY = 200;
  for (const Case& c : cases) {
    // Screen rows count downwards, so going up takes away from y.
    const int x = kStartX + c.across, y = kStartY - c.up;
    const std::string shift = c.shift ? "shift down\n" : "";
    const host::ScriptRun run =
        RunInEditor(RightPressAt(kStartX, kStartY) + shift + LeftDoubleClickAt(x, y) + "shift up\n");
    const machine::Video& video = run.pc->video;
    const auto line = InteriorPixels(video, 1);
    // Snapping replaces one coordinate and keeps the other: a flat line to (300, 171) ends at
    // (300, 200), a steep one to (240, 128) at (200, 128).
    const Pixel end = c.snap == Snap::Horizontal ? Pixel(x, kStartY)
                      : c.snap == Snap::Vertical ? Pixel(kStartX, y)
                                                 : Pixel(x, y);
    // A line has one pixel for each step along its longer axis, plus the first: 100 across and 72
    // up give 101, while 40 across and 72 up, snapped vertical, give 73.
    const size_t length = size_t(std::max(std::abs(end.first - kStartX), std::abs(end.second - kStartY))) + 1;
    EXPECT_EQ(line.size(), length) << c.across << " across, " << c.up << " up";
    EXPECT_TRUE(PlaneBit(video, kStartX, kStartY)) << c.across << " across, " << c.up << " up";
    EXPECT_TRUE(PlaneBit(video, end.first, end.second)) << c.across << " across, " << c.up << " up";
    // Marker and cursor must both stand on the snapped end, even where the pointer is elsewhere,
    // so that the next line joins on.
    EXPECT_EQ(MarkerTip(video), end) << c.across << " across, " << c.up << " up";
    EXPECT_EQ(CursorTip(video), end) << c.across << " across, " << c.up << " up";
  }
}

}  // namespace
}  // namespace kestrand::testing
