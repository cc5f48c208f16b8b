/*
 * Button handlers that clear DrawingSaved when they draw and otherwise leave it unchanged.
 */
#pragma once
#include <cstdint>

#include "editor/program.h"

namespace kestrand {

void LeftButtonAction(Program& p, int16_t& DrawingSaved);
void RightButtonAction(Program& p, int16_t& DrawingSaved);

}  // namespace kestrand
