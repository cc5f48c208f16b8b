// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string_view>

#include "drawing/drawing_state.h"

namespace kestrand {

// What a unit is on the screen. A metric drawing counts in a tenth or a hundredth of its
// unit, so that G goes to whole centimetres in a metre drawing and to whole millimetres
// in a centimetre drawing, as it goes to whole inches in a foot drawing.
struct UnitSteps {
  int16_t UnitStep;  // logical units per drawing unit: an arrow key's move
  float FineStep;    // a keypad digit's move, in logical units
};
UnitSteps StepsOf(Unit unit);

bool MetricUnit(Unit unit);
// What follows a number of the unit on the screen: ', ", m or cm.
std::string_view UnitSymbol(Unit unit);

}  // namespace kestrand
