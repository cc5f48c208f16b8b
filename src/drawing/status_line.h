#pragma once
#include <string>

#include "drawing/drawing.h"
#include "platform/pc.h"

namespace kestrand {

inline constexpr int kStatusRow = 25;
// Where the read-out "Line Length =" starts on the status row.
inline constexpr int kReadOutColumn = 56;

// Row 25: the scale and the file name.
void ShowStatusLine(platform::Pc& pc, const Drawing& drawing);
// The read-out text after "Line Length =": feet and inches, or inches, from the start
// point to the cursor.
std::string LineLengthText(const Pen& pen, const Scale& scale);
void ShowLineLength(platform::Pc& pc, const Drawing& drawing);

}  // namespace kestrand
