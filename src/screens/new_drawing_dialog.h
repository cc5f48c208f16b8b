#pragma once
#include "editor/program.h"

namespace kestrand {

bool NewDrawingDialog(Program& p);

}  // namespace kestrand
