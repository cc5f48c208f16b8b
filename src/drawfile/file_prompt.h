// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

#include "drawing/drawing_state.h"
#include "machine/pc.h"

namespace kestrand::drawfile {

// A file name typed after a label on row 25, normalised; nothing for Esc. The drawing's
// window is back in place on return.
std::optional<std::string> AskFileName(machine::Pc& pc, const Scale& scale, const char* label);

}  // namespace kestrand::drawfile
