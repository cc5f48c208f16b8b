#include "editor/drawing_commands.h"

#include "drawing/pen_styles.h"
#include "drawing/sprites.h"
#include "drawing/undo.h"

namespace kestrand {

void DrawToCursor(Program& p, uint16_t LineStyle, uint8_t LineColour) {
  ToggleMarkers(p);
  p.pc.graphics.line(p.pen.StartX, p.pen.StartY, p.pen.CursorX, p.pen.CursorY, LineColour, LineStyle);
  p.pen.PreviousStartX = p.pen.StartX, p.pen.PreviousStartY = p.pen.StartY;
  p.pen.StartX = p.pen.CursorX, p.pen.StartY = p.pen.CursorY;
  ToggleMarkers(p);
  UndoStore(p, UndoMode::Snapshot);
}

void DrawBox(Program& p, BoxKind kind) {
  platform::Graphics& graphics = p.pc.graphics;
  ToggleMarkers(p);
  if (kind == BoxKind::Erase) {
    graphics.fill_box(p.pen.StartX, p.pen.StartY, p.pen.CursorX, p.pen.CursorY, kEraseColour);
  } else {
    const uint16_t pattern = kind == BoxKind::Dotted ? kDotted : kSolid;
    graphics.box(p.pen.StartX, p.pen.StartY, p.pen.CursorX, p.pen.CursorY, kDrawColour, pattern);
  }
  UndoStore(p, UndoMode::Snapshot);
  ToggleMarkers(p);
}

}  // namespace kestrand
