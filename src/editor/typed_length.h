// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "drawing/drawing_state.h"

namespace kestrand {

// A length as read off a tape measure, in the drawing's logical units: a bare number in
// the drawing's unit; feet and inches (12'6, 12'6", 12' 6", 12'-6", 12', 150"); metres,
// centimetres or millimetres (3.65m, 365cm, 3650mm); a decimal comma as well as a point,
// and fractions as an inch tape shows them (12'6 1/2", 3/4").
// Every form in every drawing. Nothing when the text is none of these; a leading minus
// gives a negative length.
std::optional<double> ParseLength(std::string_view text, const Scale& scale);

// What is wrong with a typed move, if anything.
enum class MoveEntryFault : uint8_t { None, NotALength, Negative, TooLong, NoAngle, AngleAfterArrow, NotAnAngle };

struct MoveEntry {
  MoveEntryFault fault = MoveEntryFault::None;
  double length = 0;            // logical units
  std::optional<double> angle;  // degrees, counter-clockwise from the right
};

// The field's text, LENGTH or LENGTH<ANGLE, read for the key that ended it: Enter moves at
// the angle and needs one, a direction key moves its own way and takes none.
MoveEntry ReadMoveEntry(std::string_view text, const Scale& scale, bool ended_by_enter);

}  // namespace kestrand
