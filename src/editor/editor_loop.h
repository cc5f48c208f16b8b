#pragma once
#include <cstdint>

#include "editor/program.h"

namespace kestrand {

void EditorLoop(Program& p);
void DrawToCursor(Program& p, uint16_t& style, int16_t& colour);
// The "Changes not saved! OK to lose 'em? (Y/N)" question; true for Y.
bool ConfirmLoseChanges(Program& p);

}  // namespace kestrand
