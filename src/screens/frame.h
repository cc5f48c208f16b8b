#pragma once
#include <cstdint>

#include "editor/program.h"

namespace kestrand {

void DrawFrame(Program& p, int16_t left, int16_t top, int16_t right, int16_t bottom);
// Rows 6-25 cleared and framed, joined to the opening screen's outer frame.
void DrawLowerPanel(Program& p);

}  // namespace kestrand
