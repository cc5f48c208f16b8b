#pragma once
#include "drawing/program.h"

namespace kestrand {

// What a press of the left or right button does in the editor; true when it changed the
// drawing.
bool LeftButtonAction(Program& p);
bool RightButtonAction(Program& p);

}  // namespace kestrand
