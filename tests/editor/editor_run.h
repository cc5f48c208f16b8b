// SPDX-License-Identifier: GPL-3.0-or-later
// Scripts that reach the editor of a drawing 16 feet wide and act there with the mouse,
// and readers for the sprites and the drawing plane they leave.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "machine/font.h"
#include "machine/graphics.h"
#include "support/script_run.h"

namespace kestrand::testing {

// A 16-foot drawing: 192 inches over 639 pixel steps, so 213 pixels make 64 inches.
// Start point and cursor begin at pixel (320, 174).
inline std::string InEditor(const std::string& steps) {
  return NewDrawingKeys() + steps;
}

inline std::string At(int x, int y) { return "mouse " + std::to_string(x) + " " + std::to_string(y) + "\n"; }

// Held past the click test, so it counts as a single press.
inline std::string RightPressAt(int x, int y) { return At(x, y) + "press right\nwait 400\nrelease right\nwait 50\n"; }
inline std::string LeftPressAt(int x, int y) { return At(x, y) + "press left\nwait 400\nrelease left\nwait 50\n"; }
inline std::string LeftDoubleClickAt(int x, int y) {
  return At(x, y) + "click left\nwait 30\nclick left\nwait 400\n";
}

inline host::ScriptRun RunInEditor(const std::string& steps) {
  TempFolder drive;
  host::ScriptRun run = RunOnDrive(drive, InEditor(steps));
  EXPECT_EQ(run.exit_code, 0) << run.message;
  return run;
}

// The pixels of a plane inside the drawing area's border.
inline std::vector<machine::PixelPoint> InteriorPixels(const machine::Video& video, int plane) {
  std::vector<machine::PixelPoint> set;
  for (int y = 1; y <= 334; ++y)
    for (int x = 1; x <= 638; ++x)
      if (PlaneBit(video, x, y, plane)) set.push_back({x, y});
  return set;
}

using Pixel = std::pair<int, int>;

// The tip of the one whole sprite in its own plane (0 for the start marker, 2 for the
// cursor); (-1, -1) when that plane holds anything else.
inline Pixel SpriteTip(const machine::Video& video, int plane) {
  const std::vector<machine::PixelPoint> set = InteriorPixels(video, plane);
  if (set.size() != 14) return {-1, -1};
  return {set.front().x, set.front().y};
}
inline Pixel MarkerTip(const machine::Video& video) { return SpriteTip(video, 0); }
inline Pixel CursorTip(const machine::Video& video) { return SpriteTip(video, 2); }

// The line-length read-out from column 56 of the status row, trailing blanks dropped.
inline std::string ReadOut(const machine::Video& video) {
  std::string text = TextRow(video, 25).substr(55);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Plane 1 of a placed text block: two blank columns, the glyphs, one blank column,
// 14 rows, top-left at the pixel given.
inline void ExpectTextBlock(const machine::Video& video, int x, int y, const std::string& text) {
  const int width = 8 * int(text.size()) + 3;
  int wrong = 0;
  for (int row = 0; row < 14; ++row) {
    for (int column = 0; column < width; ++column) {
      const int glyph_column = column - 2;
      bool expected = false;
      if (glyph_column >= 0 && glyph_column < 8 * int(text.size())) {
        const uint8_t bits = machine::kGlyphs[uint8_t(text[size_t(glyph_column / 8)])][size_t(row)];
        expected = (bits >> (7 - glyph_column % 8) & 1) != 0;
      }
      if (PlaneBit(video, x + column, y + row) != expected) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0) << "\"" << text << "\" at (" << x << ", " << y << ")";
}

}  // namespace kestrand::testing
