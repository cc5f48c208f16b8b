#pragma once
#include "drawing/program.h"

namespace kestrand {

// T: a line typed on the status row, then copied into the drawing at the cursor.
void InsertText(Program& p);

}  // namespace kestrand
