// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/drawing.h"
#include "machine/pc.h"

namespace kestrand::drawfile {

// Saves the drawing plane and the scale under the path, which becomes FileName (the name
// proper) and FileFolder. The file is replaced only once the new one is wholly on the
// disk; false, after the message on row 25, when it could not be written.
bool WriteDrawingFile(machine::Pc& pc, Drawing& drawing, const std::string& path);

// The bytes of the drawing on the screen as a file of that name holds them.
std::vector<uint8_t> DrawingFileOfScreen(machine::Pc& pc, const Drawing& drawing, const std::string& name);

// Loads a drawing file into the drawing plane and the scale, and FileName becomes its name
// proper, FileFolder its folder. A file that cannot be read or is no drawing file is refused with a message on
// row 25, and the drawing, its scale and its name stay as they were.
bool ReadDrawingFile(machine::Pc& pc, Drawing& drawing, const std::string& name);

}  // namespace kestrand::drawfile
