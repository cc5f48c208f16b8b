#pragma once
#include "drawing/drawing.h"
#include "platform/pc.h"

namespace kestrand {

// T: a line typed on the status row, then copied into the drawing at the cursor.
void InsertText(platform::Pc& pc, Drawing& drawing);

}  // namespace kestrand
