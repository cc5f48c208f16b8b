// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "drawing/drawing.h"
#include "machine/pc.h"
#include "ui/status_line.h"

namespace kestrand {


// Row 25: the scale and the file name.
void ShowStatusLine(machine::Pc& pc, const Drawing& drawing);
// The read-out text after "Line Length =": feet and inches, inches, metres or
// centimetres, from the start point to the cursor.
std::string LineLengthText(const Pen& pen, const Scale& scale);
void ShowLineLength(machine::Pc& pc, const Drawing& drawing);

}  // namespace kestrand
