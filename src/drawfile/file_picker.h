// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "machine/pc.h"

namespace kestrand::drawfile {

enum class PickResult {
  Cancelled,  // Esc; the chosen entry is empty
  Typed,      // a name character was typed; the chosen entry is that character
  Chosen,     // a file entry was chosen
};

// The drawing files and subdirectories of the current directory on rows 5 to 24 of the
// text screen, chosen with the arrows, PgUp, PgDn or the mouse. Walking into a directory
// shows it afresh and it stays the current directory.
PickResult FilePicker(machine::Pc& pc, std::string& chosen);

}  // namespace kestrand::drawfile
