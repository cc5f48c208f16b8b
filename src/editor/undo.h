#pragma once
#include <cstdint>

#include "editor/program.h"

namespace kestrand {

// Mode 0 reset, 1 snapshot, 2 step back; other modes do nothing.
void UndoStore(Program& p, int16_t mode);

}  // namespace kestrand
