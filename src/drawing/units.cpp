// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/units.h"

namespace kestrand {

char UnitMark(Unit unit) {
  switch (unit) {
    case Unit::Feet: break;
    case Unit::Inches: return drawformat::kInchMark;
    case Unit::Metres: return drawformat::kMetreMark;
    case Unit::Centimetres: return drawformat::kCentimetreMark;
  }
  // Feet leave the switch by break and end here, as would a value outside the enumeration.
  return drawformat::kFeetMark;
}

Unit UnitOfMark(char mark) {
  switch (mark) {
    case drawformat::kInchMark: return Unit::Inches;
    case drawformat::kMetreMark: return Unit::Metres;
    case drawformat::kCentimetreMark: return Unit::Centimetres;
    // A mark that is none of the three above is read as feet.
    default: return Unit::Feet;
  }
}

UnitSteps StepsOf(Unit unit) {
  switch (unit) {
    case Unit::Feet: break;
    // The logical unit is the inch itself, so a digit moves an eighth of an inch.
    case Unit::Inches: return {1, 0.125f};
    // 100 logical units of 1 cm make a metre; a digit moves 10 of them, 10 cm.
    case Unit::Metres: return {100, 10.0f};
    case Unit::Centimetres: return {10, 1.0f};
  }
  return {12, 1.0f};
}

bool MetricUnit(Unit unit) { return unit == Unit::Metres || unit == Unit::Centimetres; }

std::string_view UnitSymbol(Unit unit) {
  switch (unit) {
    case Unit::Feet: break;
    case Unit::Inches: return "\"";
    case Unit::Metres: return "m";
    case Unit::Centimetres: return "cm";
  }
  return "'";
}

}  // namespace kestrand
