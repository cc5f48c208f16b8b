// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

#include "drawing/drawing_state.h"

namespace kestrand {

// The size line of the new-drawing dialog: "<width>x<height> " starting at `column`.
struct ScreenSizeText {
  std::string width;
  std::string height;
  int16_t column = 0;
};

// Width and height of the drawing screen as the dialog shows them, for a width in the
// unit; the height uses the same single-precision ratio as the drawing area.
ScreenSizeText ScreenSize(int16_t screen_width, Unit unit);

// The value of the leading decimal number of a text, blanks before it skipped; 0 when
// the text does not start with a number.
double LeadingNumber(const std::string& text);

}  // namespace kestrand
