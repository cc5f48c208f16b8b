#pragma once
#include <string>

#include "drawing/program.h"

namespace kestrand {

// Returns true when a drawing is ready to edit, false once QUIT has been carried out.
bool OpeningMenu(Program& p, const std::string& StartDirectory);

}  // namespace kestrand
