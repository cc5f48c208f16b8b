#pragma once
#include <optional>
#include <string>

#include "drawing/drawing_state.h"
#include "platform/pc.h"

namespace kestrand::drawfile {

// A file name typed after a label on row 25, normalised; nothing for Esc. The drawing's
// window is back in place on return.
std::optional<std::string> AskFileName(platform::Pc& pc, const Scale& scale, const char* label);

// A tone, a text on row 25 in the colour on black, and a wait for any key.
void RowNotice(platform::Pc& pc, double tone_hz, double tone_ticks, int column, int foreground, const std::string& text);

}  // namespace kestrand::drawfile
