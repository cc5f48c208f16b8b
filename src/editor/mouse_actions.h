// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "drawing/drawing.h"
#include "machine/pc.h"

namespace kestrand {

// What a press of the left or right button does in the editor: a double click draws (and
// so changes the drawing), a single press drags the cursor or the start point.
void LeftButtonAction(machine::Pc& pc, Drawing& drawing);
void RightButtonAction(machine::Pc& pc, Drawing& drawing);

}  // namespace kestrand
