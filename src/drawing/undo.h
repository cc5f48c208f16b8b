#pragma once
#include "drawing/program.h"

namespace kestrand {

enum class UndoMode { Reset, Snapshot, StepBack };

// Reset empties the ring; Snapshot keeps the drawing plane's block in the next slot;
// StepBack puts back the last non-empty one before the current slot.
void UndoStore(Program& p, UndoMode mode);

}  // namespace kestrand
