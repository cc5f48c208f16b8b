#pragma once
#include "drawing/program.h"

namespace kestrand {

// Asks the width and the unit, shows the screen size and opens the drawing screen; false
// when the user starts over with Esc.
bool NewDrawingDialog(Program& p);

}  // namespace kestrand
