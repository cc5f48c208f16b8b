#include "editor/fill.h"

#include <span>

#include "drawing/drawing_area.h"
#include "drawing/pen_styles.h"
#include "drawing/sprites.h"
#include "drawing/undo.h"

namespace kestrand {
namespace {

// The drawing-area outline, given in screen pixels but drawn through the logical window.
void DrawAreaOutline(Program& p, uint8_t colour) {
  platform::Graphics& g = p.pc.graphics;
  float x1, y1, x2, y2;
  g.to_logical(0, 0, x1, y1);
  g.to_logical(kAreaRight, kAreaBottom, x2, y2);
  g.box(x1, y1, x2, y2, colour);
}

bool InsideDrawingArea(platform::PixelPoint pixel) {
  return pixel.x >= 0 && pixel.y >= 0 && pixel.x <= kAreaRight && pixel.y <= kAreaBottom;
}

}  // namespace

void FillArea(Program& p, const std::string& tile) {
  platform::Graphics& g = p.pc.graphics;
  ToggleMarkers(p);
  // A colour-2 frame closes every area that runs into the edge, so the fill stops there.
  DrawAreaOutline(p, kDrawColour);
  // A seed off the drawing area is no failure: nothing is filled and no tone sounds.
  if (InsideDrawingArea(g.to_pixel(p.pen.CursorX, p.pen.CursorY))) {
    const std::span bytes(reinterpret_cast<const uint8_t*>(tile.data()), tile.size());
    if (!g.paint(p.pen.CursorX, p.pen.CursorY, bytes, kDrawColour)) p.pc.speaker.tone(440, 1);
  }
  DrawAreaOutline(p, kBorderColour);
  ToggleMarkers(p);
  UndoStore(p, UndoMode::Snapshot);
}

}  // namespace kestrand
