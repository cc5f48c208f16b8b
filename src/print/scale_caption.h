// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

#include "drawing/drawing_state.h"

namespace kestrand {

// ScreenWidth / 10.25 in the picture "###.##": six characters, right-aligned, two
// decimals: the printout is 10.25 inches for the width of the screen.
std::string ScaleCaptionValue(int16_t screen_width);

// "1 inch =", the value and the unit mark: the caption that every printout carries.
std::string ScaleCaption(int16_t screen_width, const std::string& unit_mark);

// A metric drawing's caption in the same place: "1 cm =", the inch caption's value over
// 2.54 in the same picture, the unit, and the scale as a whole-number ratio:
// "1 cm =  0.19m (1:19)". A printout larger than life reads as "(13:1)".
std::string MetricScaleCaption(int16_t screen_width, Unit unit);

// The caption of a drawing in any unit.
std::string ScaleCaptionOf(int16_t screen_width, Unit unit);

}  // namespace kestrand
