// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>

#include "support/fresh_drawing.h"

namespace kestrand {
namespace {

// The arrow both sprites share; its tip is the top-left pixel.
constexpr std::array<const char*, 6> kArrow = {"####..", "###...", "###...", "#..#..", "....#.", ".....#"};

// A blank drawing area with the logical window off, so points are screen pixels.
struct PixelBench : testing::FreshDrawing {
  PixelBench() {
    pc.video.set_mode(machine::VideoMode::Ega640x350);
    pc.graphics.reset_window();
  }
  void expect_arrow(int px, int py, uint8_t colour) const {
    for (int row = 0; row < 6; ++row) {
      for (int column = 0; column < 6; ++column) {
        const bool set = kArrow[size_t(row)][column] == '#';
        EXPECT_EQ(this->colour(px + column, py + row), set ? colour : 0) << px + column << "," << py + row;
      }
    }
  }
  bool screen_blank() const {
    for (int plane = 0; plane < 4; ++plane) {
      for (uint8_t byte : pc.video.plane(0, plane)) {
        if (byte != 0) return false;
      }
    }
    return true;
  }
};

TEST(DrawSprite, DrawsOnlyWhenTheWholeSpriteLiesInsideTheDrawingArea) {
  struct Case {
    int px, py;
    bool drawn;
  };
  const Case cases[] = {
      {0, 0, true},     {634, 330, true},  {635, 330, false}, {634, 331, false},
      {-1, 100, false}, {100, -1, false},  {700, 100, false}, {100, 340, false},
  };
  for (const Case& c : cases) {
    PixelBench bench;
    // Even with clipping opened to the whole screen, as while text is typed on row 25.
    bench.pc.graphics.reset_clip();
    DrawSprite(bench.pc, kCursorSprite, float(c.px), float(c.py));
    SCOPED_TRACE(::testing::Message() << c.px << "," << c.py);
    if (c.drawn) bench.expect_arrow(c.px, c.py, 12);
    else EXPECT_TRUE(bench.screen_blank());
  }
}

TEST(DrawSprite, XorsItsColourAndLeavesTheDrawingPlaneAlone) {
  PixelBench bench;
  bench.pc.graphics.fill_box(100, 100, 120, 120, 2);
  DrawSprite(bench.pc, kStartMarker, 100, 100);
  DrawSprite(bench.pc, kCursorSprite, 110, 110);
  EXPECT_EQ(bench.colour(100, 100), 11);  // marker on green
  EXPECT_EQ(bench.colour(110, 110), 14);  // cursor on green
  EXPECT_EQ(bench.colour(104, 100), 2);
  for (int x = 100; x <= 120; ++x) {
    for (int y = 100; y <= 120; ++y) EXPECT_EQ(bench.colour(x, y) & 2, 2) << x << "," << y;
  }
  DrawSprite(bench.pc, kStartMarker, 100, 100);
  DrawSprite(bench.pc, kCursorSprite, 110, 110);
  for (int x = 100; x <= 120; ++x) {
    for (int y = 100; y <= 120; ++y) EXPECT_EQ(bench.colour(x, y), 2) << x << "," << y;
  }
}

TEST(ToggleMarkers, ShowsTheMarkerAtTheStartPointAndTheCursorAtTheCursor) {
  PixelBench bench;
  bench.drawing.pen.StartX = 10, bench.drawing.pen.StartY = 20;
  bench.drawing.pen.CursorX = 300, bench.drawing.pen.CursorY = 200;
  ToggleMarkers(bench.pc, bench.drawing.pen);
  bench.expect_arrow(10, 20, 9);
  bench.expect_arrow(300, 200, 12);
  ToggleMarkers(bench.pc, bench.drawing.pen);
  EXPECT_TRUE(bench.screen_blank());
}

// The markers come back where the pen is when the scope ends, stay off when told to, and
// are left as they are when a run ends from outside in the middle.
TEST(MarkersOff, PutsTheMarkersBackWhereThePenThenIsUnlessKeptOffOrUnwinding) {
  const auto start = [](PixelBench& bench) {
    bench.drawing.pen.StartX = 10, bench.drawing.pen.StartY = 20;
    bench.drawing.pen.CursorX = 300, bench.drawing.pen.CursorY = 200;
    ToggleMarkers(bench.pc, bench.drawing.pen);
  };
  {
    PixelBench bench;
    start(bench);
    {
      MarkersOff off(bench.pc, bench.drawing.pen);
      EXPECT_TRUE(bench.screen_blank());
      bench.drawing.pen.StartX = 40;
    }
    bench.expect_arrow(40, 20, 9);
    bench.expect_arrow(300, 200, 12);
  }
  {
    PixelBench bench;
    start(bench);
    {
      MarkersOff off(bench.pc, bench.drawing.pen);
      off.keep_off();
    }
    EXPECT_TRUE(bench.screen_blank());
  }
  {
    PixelBench bench;
    start(bench);
    try {
      MarkersOff off(bench.pc, bench.drawing.pen);
      throw machine::PowerOff();
    } catch (const machine::PowerOff&) {
    }
    EXPECT_TRUE(bench.screen_blank());
  }
}

}  // namespace
}  // namespace kestrand
