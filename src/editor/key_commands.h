#pragma once
#include "editor/key_map.h"
#include "drawing/program.h"

namespace kestrand {

// Carries out one key's command on the drawing; false when the user leaves the drawing.
bool RunKeyCommand(Program& p, const KeyCommand& key);

}  // namespace kestrand
