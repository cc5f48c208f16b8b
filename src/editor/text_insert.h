// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "drawing/drawing.h"
#include "machine/pc.h"

namespace kestrand {

// T: a line typed on the status row, then copied into the drawing at the cursor.
void InsertText(machine::Pc& pc, Drawing& drawing);

}  // namespace kestrand
