#pragma once
#include <string>

#include "drawing/program.h"

namespace kestrand {

inline constexpr int kStatusRow = 25;

// Row 25: the scale and the file name.
void ShowStatusLine(Program& p);
// The read-out text after "Line Length =": feet and inches, or inches, from the start
// point to the cursor.
std::string LineLengthText(const Pen& pen, const Scale& scale);
void ShowLineLength(Program& p);

}  // namespace kestrand
