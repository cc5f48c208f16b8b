#pragma once
#include <cstdint>

#include "drawing/program.h"

namespace kestrand {

// A line from the start point to the cursor, which then becomes the start point.
void DrawToCursor(Program& p, uint16_t LineStyle, uint8_t LineColour);

enum class BoxKind { Solid, Dotted, Erase };
// The rectangle between the start point and the cursor; the start point stays.
void DrawBox(Program& p, BoxKind kind);

}  // namespace kestrand
