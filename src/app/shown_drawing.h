#pragma once
#include <string>

#include "drawing/program.h"

namespace kestrand {

// What start-up sets up before the opening menu: the start folder, the sprites, the
// printer codes read once from KESTRAND.CFG, an empty undo ring.
void StartProgram(Program& p);

// Start-up as far as the editor needs it, then the drawing loaded as Load Drawing leaves
// it: the screen a converter takes its picture from and the print F10 sends. name is in
// the current folder of drive C, where KESTRAND.CFG gives the printer codes. False after
// the refusal on the screen, which waits for a key, for a file that is no drawing.
bool ShowDrawing(Program& p, const std::string& name);

// ShowDrawing, then what F10 then P sends to the PC's printer port; false for a refused
// drawing, a busy printer or a failed job. Converters and the page print through this.
bool PrintDrawingFile(Program& p, const std::string& name);

}  // namespace kestrand
