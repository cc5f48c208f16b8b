// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/fill.h"

#include <span>

#include "drawing/drawing_area.h"
#include "drawing/pen_styles.h"
#include "drawing/plane_edit.h"
#include "ui/tones.h"

namespace kestrand {
namespace {

bool InsideDrawingArea(machine::PixelPoint pixel) {
  return pixel.x >= 0 && pixel.y >= 0 && pixel.x <= kAreaRight && pixel.y <= kAreaBottom;
}

}  // namespace

void FillArea(machine::Pc& pc, Drawing& drawing, const std::string& tile) {
  machine::Graphics& g = pc.graphics;
  const Pen& pen = drawing.pen;
  PlaneEdit edit(pc, drawing);
  // A colour-2 frame closes every area that runs into the edge, so the fill stops there.
  DrawAreaOutline(g, kDrawColour);
  // A seed off the drawing area is no failure: nothing is filled and no tone sounds.
  if (InsideDrawingArea(g.to_pixel(pen.CursorX, pen.CursorY))) {
    const std::span bytes(reinterpret_cast<const uint8_t*>(tile.data()), tile.size());
    if (!g.paint(pen.CursorX, pen.CursorY, bytes, kDrawColour)) Sound(pc.speaker, tones::kNoRoom);
  }
  DrawAreaOutline(g, kBorderColour);
}

}  // namespace kestrand
