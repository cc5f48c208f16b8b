#pragma once
#include "platform/pc.h"

namespace kestrand {

// The EGA graphics mode with the mouse reset to the cross-hair, kept inside the drawing area.
void EnterGraphicsScreen(platform::Pc& pc);

}  // namespace kestrand
