// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "drawing/drawing.h"
#include "machine/pc.h"

namespace kestrand {

// Asks the width and the unit (feet or inches; with metric offered, also metres or
// centimetres), shows the screen size and opens the drawing screen; false when the user
// starts over with Esc.
bool NewDrawingDialog(machine::Pc& pc, Drawing& drawing, bool metric_offered);

}  // namespace kestrand
