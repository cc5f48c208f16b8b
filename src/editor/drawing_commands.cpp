// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/drawing_commands.h"

#include "drawing/pen_styles.h"
#include "drawing/plane_edit.h"

namespace kestrand {

// RunKeyCommand also erases through here, with the solid pattern and the erase colour, so the
// start point moves on after an erased line too.
void DrawToCursor(machine::Pc& pc, Drawing& drawing, uint16_t line_style, uint8_t line_colour) {
  PlaneEdit edit(pc, drawing);
  Pen& pen = drawing.pen;
  pc.graphics.line(pen.StartX, pen.StartY, pen.CursorX, pen.CursorY, line_colour, line_style);
  AdvanceStart(pen);
}

void DrawBox(machine::Pc& pc, Drawing& drawing, BoxKind kind) {
  PlaneEdit edit(pc, drawing);
  machine::Graphics& graphics = pc.graphics;
  const Pen& pen = drawing.pen;
  // Erase fills the whole rectangle, while the other two kinds share one outline call and differ
  // only in its pattern.
  if (kind == BoxKind::Erase) {
    graphics.fill_box(pen.StartX, pen.StartY, pen.CursorX, pen.CursorY, kEraseColour);
  } else {
    const uint16_t pattern = kind == BoxKind::Dotted ? kDotted : kSolid;
    graphics.box(pen.StartX, pen.StartY, pen.CursorX, pen.CursorY, kDrawColour, pattern);
  }
}

}  // namespace kestrand
