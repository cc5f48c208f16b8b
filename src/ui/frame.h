// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "machine/console.h"

namespace kestrand {

// The right edge lies one column past `right`, so a full-width frame is drawn with 1, 79.
void DrawFrame(machine::Console& console, int left, int top, int right, int bottom);
// Rows 6-25 cleared and framed, joined to the opening screen's outer frame.
void DrawLowerPanel(machine::Console& console);

}  // namespace kestrand
