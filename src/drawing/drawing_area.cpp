#include "drawing/drawing_area.h"

#include <cmath>

#include "drawing/pen_styles.h"
#include "drawing/sprites.h"
#include "platform/colours.h"

namespace kestrand {

namespace colour = platform::colour;

void RestoreDrawingWindow(Program& p) {
  platform::Graphics& graphics = p.pc.graphics;
  graphics.set_clip(0, 0, kAreaRight, kAreaBottom);
  graphics.set_window(0, 0, float(p.scale.UnitStep * p.scale.ScreenWidth), p.scale.UnitStep * p.scale.ScreenHeight);
}

void CentreCursor(Program& p) {
  // UnitStep follows UnitMark, so this is the middle in inches for either unit.
  p.pen.CursorX = std::floor(float(p.scale.UnitStep * p.scale.ScreenWidth) / 2);
  p.pen.CursorY = std::floor(p.scale.UnitStep * p.scale.ScreenHeight / 2);
}

void SetUpDrawingArea(Program& p) {
  p.scale.ScreenHeight = float(p.scale.ScreenWidth) / kScreenRatio;
  const bool inches = InchScale(p.scale);
  p.scale.FineStep = inches ? 0.125f : 1.0f;
  p.scale.UnitStep = inches ? 1 : 12;

  // The border is drawn in screen pixels, before the logical window takes over.
  platform::Graphics& graphics = p.pc.graphics;
  graphics.set_clip(0, 0, kAreaRight, kAreaBottom);
  graphics.reset_window();
  graphics.box(0, 0, kAreaRight, kAreaBottom, kBorderColour);
  RestoreDrawingWindow(p);

  CentreCursor(p);
  p.pen.StartX = p.pen.CursorX, p.pen.StartY = p.pen.CursorY;
  p.pen.LastCursorX = p.pen.CursorX, p.pen.LastCursorY = p.pen.CursorY;
  ToggleMarkers(p);

  platform::Console& console = p.pc.console;
  console.set_colours(colour::kYellow, colour::kBlack);
  console.locate(25, 58);
  console.print("F1 = HELP");
  console.set_colours(colour::kRed, colour::kBlack);
}

}  // namespace kestrand
