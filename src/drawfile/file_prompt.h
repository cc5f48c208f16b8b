#pragma once
#include <optional>
#include <string>

#include "drawing/program.h"

namespace kestrand::drawfile {

// A file name typed after a label on row 25, normalised; nothing for Esc. The drawing's
// window is back in place on return.
std::optional<std::string> AskFileName(Program& p, const char* label);

// A tone, a text on row 25 in the colour on black, and a wait for any key.
void RowNotice(Program& p, double tone_hz, double tone_ticks, int column, int foreground, const std::string& text);

}  // namespace kestrand::drawfile
