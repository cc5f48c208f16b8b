#pragma once
#include <string>

#include "editor/program.h"

namespace kestrand {

// Scale, sprites and the status row of the drawing screen.
void SetUpDrawingArea(Program& p);
void ToggleMarkers(Program& p);
void ShowStatusLine(Program& p);
void ShowLineLength(Program& p);
// XORs a 6 x 6 sprite at a logical point; skipped when it would not lie wholly inside
// the drawing area.
void DrawSprite(Program& p, const std::array<uint16_t, 16>& sprite, float x, float y);
// Blank or minus sign, then at most 7 significant digits, no trailing zeros, no leading 0.
std::string NumberToText(float value);
std::string TrimText(std::string& text);
std::string AfterLast(const std::string& text, const std::string& separator);
// Restores the drawing area's clipping rectangle and logical window.
void RestoreDrawingWindow(Program& p);

}  // namespace kestrand
