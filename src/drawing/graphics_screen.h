#pragma once
#include "drawing/program.h"

namespace kestrand {

// The EGA graphics mode with the mouse reset to the cross-hair, kept inside the drawing area.
void EnterGraphicsScreen(Program& p);

}  // namespace kestrand
