#pragma once
#include <string>

#include "config/config_access.h"
#include "drawing/drawing.h"
#include "platform/pc.h"

namespace kestrand {

// Start-up as far as the editor needs it, then the drawing loaded as Load Drawing leaves
// it: the screen a converter takes its picture from and the print F10 sends. name is in
// the current folder of drive C, where KESTRAND.CFG gives the printer codes. False after
// the refusal on the screen, which waits for a key, for a file that is no drawing.
bool ShowDrawing(platform::Pc& pc, Drawing& drawing, ConfigStore& config, const std::string& name);

// ShowDrawing, then what F10 then P sends to the PC's printer port; false for a refused
// drawing, a busy printer or a failed job. Converters and the page print through this.
bool PrintDrawingFile(platform::Pc& pc, const std::string& name);

}  // namespace kestrand
