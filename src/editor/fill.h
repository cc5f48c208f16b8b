// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "drawing/drawing.h"
#include "machine/pc.h"

namespace kestrand {

// The tile of fill pattern 1 to 10.
const std::string& FillTile(int pattern);
void FillArea(machine::Pc& pc, Drawing& drawing, const std::string& tile);

}  // namespace kestrand
