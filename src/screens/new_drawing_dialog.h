#pragma once
#include "drawing/drawing.h"
#include "platform/pc.h"

namespace kestrand {

// Asks the width and the unit, shows the screen size and opens the drawing screen; false
// when the user starts over with Esc.
bool NewDrawingDialog(platform::Pc& pc, Drawing& drawing);

}  // namespace kestrand
