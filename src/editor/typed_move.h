// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "drawing/drawing.h"
#include "machine/pc.h"

namespace kestrand {

// =: a length typed on row 25, then a direction key, or an angle and Enter, moves the
// cursor exactly that far. The start point, the drawing and the undo ring stay as they are.
void MoveByTypedLength(machine::Pc& pc, Drawing& drawing);

// The cursor moved a length in logical units: along a direction of the key map (dx and dy
// each -1, 0 or 1; a diagonal carries the whole length), or at an angle in degrees,
// counter-clockwise from the right.
void MoveCursorAlong(Pen& pen, double length, int dx, int dy);
void MoveCursorAtAngle(Pen& pen, double length, double degrees);

}  // namespace kestrand
