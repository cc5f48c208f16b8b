/*
 * Declares two help functions that work on the caller's Program.
 */
#pragma once
#include "editor/program.h"

namespace kestrand {

void ShowHelp(Program& p);
void DrawHelpPage(Program& p);

}  // namespace kestrand
