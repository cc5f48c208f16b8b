// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "drawing/drawing.h"
#include "machine/pc.h"

namespace kestrand {

// The drawing of the scale in `drawing.scale` on the graphics screen: the status row, the
// drawing area with its border, the markers in the middle. A loaded drawing's plane is in
// place first; a new one's is empty.
void OpenDrawing(machine::Pc& pc, Drawing& drawing);
// A new, empty drawing of a scale, with no file yet, on a fresh graphics screen.
void OpenNewDrawing(machine::Pc& pc, Drawing& drawing, int16_t screen_width, Unit unit);
// The editor takes over the open drawing: the undo ring's first snapshot, nothing to save.
void StartEditing(machine::Video& video, Drawing& drawing);

}  // namespace kestrand
