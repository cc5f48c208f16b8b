#pragma once
#include <string>

#include "drawing/program.h"

namespace kestrand::drawfile {

// Saves the drawing plane and the scale under the path, which becomes FileName (the name
// proper) and FileFolder. The file is replaced only once the new one is wholly on the
// disk; false, after the message on row 25, when it could not be written.
bool WriteDrawingFile(Program& p, const std::string& path);

// Loads a drawing file into the drawing plane and the scale, and FileName becomes its name
// proper, FileFolder its folder. A file that cannot be read or is no drawing file is refused with a message on
// row 25, and the drawing, its scale and its name stay as they were.
bool ReadDrawingFile(Program& p, const std::string& name);

// The drawing area's outline, in screen pixels whatever window is set.
void RedrawBorder(Program& p);

}  // namespace kestrand::drawfile
