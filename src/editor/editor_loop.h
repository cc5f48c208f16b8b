#pragma once
#include "drawing/program.h"

namespace kestrand {

// The drawing editor; returns once the user has left the drawing, with the undo ring reset.
void EditorLoop(Program& p);

}  // namespace kestrand
