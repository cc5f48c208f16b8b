#pragma once
#include "drawing/drawing.h"
#include "platform/pc.h"

namespace kestrand::drawfile {

// "Load Drawing" of the opening menu: the picker, a typed name or path, "/D" to delete.
// True with the loaded drawing on the graphics screen; false to go back to the menu, on
// the text screen.
bool ChooseDrawing(platform::Pc& pc, Drawing& drawing);

}  // namespace kestrand::drawfile
