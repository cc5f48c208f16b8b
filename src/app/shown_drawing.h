// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "drawing/drawing.h"
#include "machine/pc.h"

namespace kestrand {

// The drawing loaded as Load Drawing leaves it: the screen a converter takes its picture
// from. name is in the current folder of drive C. False after the refusal on the screen,
// which waits for a key, for a file that is no drawing.
bool ShowDrawing(machine::Pc& pc, Drawing& drawing, const std::string& name);

// The printer codes of KESTRAND.CFG in the current folder of drive C, as start-up loads
// them, ShowDrawing, then what F10 then P sends to the PC's printer port; false for a
// refused drawing, a busy printer or a failed job. Converters and the page print through this.
bool PrintDrawingFile(machine::Pc& pc, const std::string& name);

}  // namespace kestrand
