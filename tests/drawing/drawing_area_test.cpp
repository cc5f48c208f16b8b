// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "support/fresh_drawing.h"
#include "support/script_run.h"

namespace kestrand {
namespace {

using testing::FreshDrawing;

// Checks what setting up a drawing leaves behind: scale steps, pen position, window, clip, frame,
// sprites and status row. Pen positions are in inches even on a feet scale, while ScreenHeight is
// in the scale's own unit. Window coordinates map onto all 350 screen rows, but drawing is clipped
// to the frame, whose bottom is row 335. The tests build a FreshDrawing for each case and read
// back its fields or its pixels.
TEST(SetUpDrawingArea, DerivesStepsHeightAndCentreFromTheScale) {
  struct Case {
    int16_t width;
    Unit unit;
    int16_t unit_step;
    float fine_step, height, centre_x, centre_y;
  };
  // The centre is half the size in inches, cut down to a whole inch. For 16 feet that is 192 / 2 =
  // 96 across and 12.21376 x 12 / 2 = 73.28, so 73, down; for 999 inches 499.5 becomes 499.
  const Case cases[] = {
      {10, Unit::Inches, 1, 0.125f, 7.633599f, 5, 3},
      {16, Unit::Feet, 12, 1.0f, 12.21376f, 96, 73},
      {2, Unit::Feet, 12, 1.0f, 1.52672f, 12, 9},
      {999, Unit::Feet, 12, 1.0f, 762.59656f, 5994, 4575},
      {999, Unit::Inches, 1, 0.125f, 762.59656f, 499, 381},
  };
  for (const Case& c : cases) {
    FreshDrawing bench(c.width, c.unit);
    SCOPED_TRACE(::testing::Message() << c.width << UnitMark(c.unit));
    EXPECT_EQ(bench.drawing.scale.UnitStep, c.unit_step);
    EXPECT_EQ(bench.drawing.scale.FineStep, c.fine_step);
    EXPECT_FLOAT_EQ(bench.drawing.scale.ScreenHeight, c.height);
    EXPECT_EQ(bench.drawing.pen.CursorX, c.centre_x);
    EXPECT_EQ(bench.drawing.pen.CursorY, c.centre_y);
    EXPECT_EQ(bench.drawing.pen.StartX, bench.drawing.pen.CursorX);
    EXPECT_EQ(bench.drawing.pen.StartY, bench.drawing.pen.CursorY);
    EXPECT_EQ(bench.drawing.pen.LastCursorX, bench.drawing.pen.CursorX);
    EXPECT_EQ(bench.drawing.pen.LastCursorY, bench.drawing.pen.CursorY);
  }
}

TEST(SetUpDrawingArea, MapsInchesOntoTheWholeScreenRoundingHalvesToEven) {
  struct Case {
    int16_t width;
    Unit unit;
    float x, y;
    int px, py;
  };
  // x maps to x x 639 / width and y to y x 349 / height, both in inches. At 16 feet, 32 x 639 /
  // 192 = 106.5 goes to the even 106, while 96 gives 319.5 and goes to 320.
  const Case cases[] = {
      {16, Unit::Feet, 0, 0, 0, 0},
      {16, Unit::Feet, 32, 0, 106, 0},   // 106.5
      {16, Unit::Feet, 96, 73, 320, 174},  // 319.5
      {16, Unit::Feet, 160, 0, 532, 0},  // 532.5
      {16, Unit::Feet, 192, 0, 639, 0},  // the right edge of the drawing area is the width
      {10, Unit::Inches, 5, 3, 320, 137},
      {10, Unit::Inches, 0.125f, 0, 8, 0},
      {10, Unit::Inches, -0.125f, 0, -8, 0},
      {10, Unit::Inches, 0, 7.633599f * 335 / 349, 0, 335},  // the bottom of the drawing area
      {10, Unit::Inches, 0, 7.633599f, 0, 349},             // the window reaches under the status row
  };
  for (const Case& c : cases) {
    FreshDrawing bench(c.width, c.unit);
    const machine::PixelPoint pixel = bench.pc.graphics.to_pixel(c.x, c.y);
    EXPECT_EQ(pixel.x, c.px) << c.width << UnitMark(c.unit) << " x " << c.x;
    EXPECT_EQ(pixel.y, c.py) << c.width << UnitMark(c.unit) << " y " << c.y;
  }
}

TEST(SetUpDrawingArea, FramesTheAreaInCyanAndClipsDrawingToIt) {
  FreshDrawing bench;
  for (int x = 0; x < 640; ++x) {
    EXPECT_EQ(bench.colour(x, 0), 3) << x;
    EXPECT_EQ(bench.colour(x, 335), 3) << x;
  }
  for (int y = 0; y <= 335; ++y) {
    EXPECT_EQ(bench.colour(0, y), 3) << y;
    EXPECT_EQ(bench.colour(639, y), 3) << y;
  }
  // A line far past every edge stays inside the frame and off the status row.
  const auto plane = bench.pc.video.plane(0, 1);
  // A copy taken before the line is drawn, because plane is a view of the live screen memory.
  const std::vector<uint8_t> status_row(plane.begin() + 336 * 80, plane.end());
  bench.pc.graphics.line(-1000, -1000, 1000, 1000, 2);
  EXPECT_EQ(std::vector<uint8_t>(plane.begin() + 336 * 80, plane.end()), status_row);
  EXPECT_TRUE(testing::PlaneBit(bench.pc.video, 335, 335));
}

TEST(SetUpDrawingArea, PutsBothSpritesAtTheCentreAndTheHelpHint) {
  FreshDrawing bench;
  // Marker (9) and cursor (12) overlap on black: plane 3 cancels, leaving 5.
  EXPECT_EQ(bench.colour(320, 174), 5);
  // The arrow's top row is four pixels wide, so 323 is its last lit pixel and 324 the first dark
  // one; (325, 179) is the end of its tail.
  EXPECT_EQ(bench.colour(323, 174), 5);
  EXPECT_EQ(bench.colour(325, 179), 5);
  EXPECT_EQ(bench.colour(324, 174), 0);
  // The row text counts from 0 and console columns from 1, so index 57 here is column 58 below.
  EXPECT_EQ(testing::TextRow(bench.pc.video, 25).substr(57, 9), "F1 = HELP");
  EXPECT_EQ(bench.pc.console.attribute_at(25, 58), 14);
  EXPECT_EQ(bench.pc.console.foreground(), 4);
}

TEST(ShowStatusLine, WritesTheScaleAndTheFileNameWithoutExtension) {
  FreshDrawing bench(100, Unit::Inches);
  bench.drawing.doc.FileName = "KITCHEN.KTR";
  ShowStatusLine(bench.pc, bench.drawing);
  const std::string row = testing::TextRow(bench.pc.video, 25);
  EXPECT_EQ(row.substr(0, 30), "  100\"             KITCHEN    ");
  EXPECT_EQ(row.substr(30), std::string(50, ' '));  // the help hint is gone
  // Column 3 is the first digit of the scale and column 20 the first letter of the name.
  EXPECT_EQ(bench.pc.console.attribute_at(25, 3), 2);
  EXPECT_EQ(bench.pc.console.attribute_at(25, 20), 2);
  EXPECT_EQ(bench.pc.console.foreground(), 4);
}

TEST(RestoreDrawingWindow, BringsBackTheClipAndWindowOfTheSetUp) {
  FreshDrawing bench;
  // Clip and window are undone first; otherwise the state left by the set-up would pass the checks
  // without any restoring.
  bench.pc.graphics.reset_clip();
  bench.pc.graphics.reset_window();
  RestoreDrawingWindow(bench.pc.graphics, bench.drawing.scale);
  EXPECT_EQ(bench.pc.graphics.to_pixel(96, 73).x, 320);
  EXPECT_EQ(bench.pc.graphics.to_pixel(96, 73).y, 174);
  // y = 146 falls on about 146 / 146.57 x 349, row 348, which is below the frame's last row 335.
  // The pixel there stays dark only if the clip is back too.
  bench.pc.graphics.line(0, 146, 192, 146, 2);  // the bottom of the window is row 349
  EXPECT_FALSE(testing::PlaneBit(bench.pc.video, 100, 348));
}

}  // namespace
}  // namespace kestrand
