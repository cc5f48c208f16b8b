// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "machine/pc.h"

namespace kestrand {

// The EGA graphics mode with the mouse reset to the cross-hair, kept inside the drawing area.
void EnterGraphicsScreen(machine::Pc& pc);

}  // namespace kestrand
