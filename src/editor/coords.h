#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "editor/program.h"

namespace kestrand {

// Scale, sprites and the status row of the drawing screen.
void SetUpDrawingArea(Program& p);
void ToggleMarkers(Program& p);
void ShowStatusLine(Program& p);
void ShowLineLength(Program& p);
// The read-out text after "Line Length =": feet and inches, or inches, from the start
// point to the cursor.
std::string LineLengthText(const DrawingState& g);
// Copies the two sprite images into the drawing state.
void BuildSprites(DrawingState& g);
// XORs a 6 x 6 sprite at a logical point; skipped when it would not lie wholly inside
// the drawing area.
void DrawSprite(Program& p, const std::array<uint16_t, 16>& sprite, float x, float y);
// Cursor to the middle of the drawing, on whole inches.
void CentreCursor(Program& p);
// Blank or minus sign, then at most 7 significant digits, no trailing zeros, no leading 0;
// from ten million on, a mantissa and a two-digit exponent ("1.234568E+07").
std::string NumberToText(float value);
// Returns the text without blanks at either end and strips the trailing ones from `text`.
std::string TrimText(std::string& text);
// The part after the last `separator`, or the whole text when there is none.
std::string AfterLast(const std::string& text, const std::string& separator);
// Restores the drawing area's clipping rectangle and logical window.
void RestoreDrawingWindow(Program& p);

}  // namespace kestrand
