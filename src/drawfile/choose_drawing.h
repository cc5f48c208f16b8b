// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "drawing/drawing.h"
#include "machine/pc.h"

namespace kestrand::drawfile {

// "Load Drawing" of the opening menu: the picker, a typed name or path, "/D" to delete.
// True with the loaded drawing on the graphics screen; false to go back to the menu, on
// the text screen.
bool ChooseDrawing(machine::Pc& pc, Drawing& drawing);

// Its last step, for a name already chosen (here, on the command line or by a converter):
// true with the drawing on the graphics screen as the editor starts on it; false after the
// refusal on the screen, on the text screen.
bool LoadChosenDrawing(machine::Pc& pc, Drawing& drawing, const std::string& name);

}  // namespace kestrand::drawfile
