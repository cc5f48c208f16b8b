/*
 * Declares the mouse queries and pointer controls, all acting on the one Program passed in.
 */
#pragma once
#include <cstdint>

#include "editor/program.h"

namespace kestrand {

int16_t MouseButton(Program& p, int16_t button);
int16_t MousePosition(Program& p, int16_t axis);
void ShowMousePointer(Program& p);
void HideMousePointer(Program& p);
int16_t MousePressedAgain(Program& p);
void EnterGraphicsScreen(Program& p);

}  // namespace kestrand
