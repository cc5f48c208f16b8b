// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "drawing/drawing_state.h"

namespace kestrand {

// Millimetres in one of the drawing's logical units, the unit the pen is kept in: the inch
// in feet and inch drawings, the centimetre in a metre drawing, the millimetre in a
// centimetre drawing. An inch is 25.4 mm exactly, so lengths convert without drift.
inline constexpr double kMillimetresPerInch = 25.4;
constexpr double MillimetresPerLogicalUnit(Unit unit) {
  switch (unit) {
    case Unit::Feet:
    case Unit::Inches: return kMillimetresPerInch;
    case Unit::Metres: return 10;
    case Unit::Centimetres: return 1;
  }
  return kMillimetresPerInch;
}

}  // namespace kestrand
