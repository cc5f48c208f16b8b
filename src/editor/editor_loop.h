#pragma once

#include "editor/program.h"

namespace kestrand {

// The drawing editor; returns once the user has left the drawing, with the undo ring reset.
void EditorLoop(Program& p);
// The "Changes not saved! OK to lose 'em? (Y/N)" question on row 25; true for Y.
bool ConfirmLoseChanges(Program& p);

}  // namespace kestrand
