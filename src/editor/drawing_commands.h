// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "drawing/drawing.h"
#include "machine/pc.h"

namespace kestrand {

// A line from the start point to the cursor, which then becomes the start point.
void DrawToCursor(machine::Pc& pc, Drawing& drawing, uint16_t line_style, uint8_t line_colour);

enum class BoxKind { Solid, Dotted, Erase };
// The rectangle between the start point and the cursor; the start point stays.
void DrawBox(machine::Pc& pc, Drawing& drawing, BoxKind kind);

}  // namespace kestrand
