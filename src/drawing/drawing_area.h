// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "drawing/drawing.h"
#include "machine/pc.h"

namespace kestrand {

// The drawing area in screen pixels; row 25 below it is the status row.
inline constexpr int kAreaRight = 639, kAreaBottom = 335;
// The last pixel column and row of the whole screen, onto which the logical window is scaled.
inline constexpr int kScreenRight = machine::kScreenWidthPx - 1;
inline constexpr int kScreenBottom = machine::kScreenHeightPx - 1;

// Width over height of the whole screen in real-world units. It is the shape of the
// picture on the monitors the program was drawn on, a little narrower than their nominal
// 4:3, and stays as it always was: a drawing keeps only its width, so every stored
// drawing's height depends on this figure.
inline constexpr float kScreenRatio = 1.309998f;

// Heights, steps, clip and logical window of the scale; the border, the sprites and the
// help hint; cursor and start point in the middle.
void SetUpDrawingArea(machine::Pc& pc, Drawing& drawing);
// The drawing area's clipping rectangle and logical window again, after a widget changed them.
void RestoreDrawingWindow(machine::Graphics& graphics, const Scale& scale);
// Cursor to the middle of the drawing, on whole logical units.
void CentreCursor(Pen& pen, const Scale& scale);
// The drawing area's outline in a colour, given in screen pixels but drawn through the
// logical window.
void DrawAreaOutline(machine::Graphics& graphics, uint8_t colour);

}  // namespace kestrand
