// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/open_drawing.h"

#include "drawing/drawing_area.h"
#include "drawing/graphics_screen.h"
#include "drawing/drawing_status.h"

namespace kestrand {

void OpenDrawing(machine::Pc& pc, Drawing& drawing) {
  // Comes first because it clears the row where SetUpDrawingArea then puts the help hint; it needs
  // only the width, unit and file name.
  ShowStatusLine(pc, drawing);
  SetUpDrawingArea(pc, drawing);
}

void OpenNewDrawing(machine::Pc& pc, Drawing& drawing, int16_t screen_width, Unit unit) {
  drawing.doc.FileName = kNoFile;
  drawing.scale.ScreenWidth = screen_width;
  drawing.scale.unit = unit;
  EnterGraphicsScreen(pc);
  OpenDrawing(pc, drawing);
}

void StartEditing(machine::Video& video, Drawing& drawing) {
  // PlaneEdit snapshots after its command has drawn, so the starting state has to be recorded
  // here.
  drawing.undo.snapshot(video);
  drawing.doc.DrawingSaved = true;
}

}  // namespace kestrand
