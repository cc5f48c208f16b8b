#pragma once
#include <string>

#include "drawing/program.h"

namespace kestrand {

// The tile of fill pattern 1 to 10.
const std::string& FillTile(int pattern);
void FillArea(Program& p, const std::string& tile);

}  // namespace kestrand
