// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frame.h"

#include <algorithm>
#include <string>

#include "machine/colours.h"

namespace kestrand {

namespace colour = machine::colour;
namespace {

// Draws double-line boxes from code page 437 characters in the colours the caller has set.
// DrawLowerPanel builds on DrawFrame and then replaces two corners with tees.
constexpr char kTopLeft = char(201), kTopRight = char(187);
constexpr char kBottomLeft = char(200), kBottomRight = char(188);
constexpr char kHorizontal = char(205), kVertical = char(186);
constexpr char kLeftTee = char(204), kRightTee = char(185);

}  // namespace

void DrawFrame(machine::Console& console, int left, int top, int right, int bottom) {
  // For 7 to 30 this gives 23 characters, with corners in columns 7 and 31; a right edge left of
  // the left one gives an empty line instead of a negative length.
  const std::string line(std::max(right - left, 0), kHorizontal);
  console.locate(top, left);
  console.print(kTopLeft + line + kTopRight);
  console.locate(bottom, left);
  console.print(kBottomLeft + line + kBottomRight);
  // Only the sides are printed; the inside keeps its old content, so callers clear it themselves
  // if needed.
  for (int row = top + 1; row < bottom; ++row) {
    console.locate(row, left);
    console.print(std::string(1, kVertical));
    console.locate(row, right + 1);
    console.print(std::string(1, kVertical));
  }
}

void DrawLowerPanel(machine::Console& console) {
  console.clear_rows(6, 25);
  console.set_colours(colour::kLightRed, colour::kBlack);
  DrawFrame(console, 1, 5, 79, 24);
  // Tees join the panel's top line to the opening screen's outer frame.
  console.locate(5, 1);
  console.print(std::string(1, kLeftTee));
  // Column 80 is where the frame drawn with 79 has its right corner; the tees must come after it
  // or the corners would cover them.
  console.locate(5, 80);
  console.print(std::string(1, kRightTee));
}

}  // namespace kestrand
