#pragma once
#include "drawing/program.h"

namespace kestrand {

// F1: the help page on display page 1 until a key is pressed.
void ShowHelp(Program& p);
void DrawHelpPage(Program& p);

}  // namespace kestrand
