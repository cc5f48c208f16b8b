// The drawing area of a scale: clipping, logical window, border, centred cursor.
#include <cmath>

#include "editor/coords.h"

namespace kestrand {
namespace {

constexpr int kAreaRight = 639, kAreaBottom = 335;
constexpr uint8_t kBorderColour = 3;
// Width over height of the drawing screen in real-world units.
constexpr float kAspect = 1.309998f;

}  // namespace

void RestoreDrawingWindow(Program& p) {
  platform::Graphics& graphics = p.pc.graphics;
  graphics.set_clip(0, 0, kAreaRight, kAreaBottom);
  graphics.set_window(0, 0, float(p.g.UnitStep * p.g.ScreenWidth), p.g.UnitStep * p.g.ScreenHeight);
}

void CentreCursor(Program& p) {
  DrawingState& g = p.g;
  // UnitStep follows UnitMark, so this is the middle in inches for either unit.
  g.CursorX = std::floor(float(g.UnitStep * g.ScreenWidth) / 2);
  g.CursorY = std::floor(g.UnitStep * g.ScreenHeight / 2);
}

void SetUpDrawingArea(Program& p) {
  DrawingState& g = p.g;
  g.ScreenHeight = float(g.ScreenWidth) / kAspect;
  const bool inches = InchScale(g);
  g.FineStep = inches ? 0.125f : 1.0f;
  g.UnitStep = inches ? 1 : 12;

  // The border is drawn in screen pixels, before the logical window takes over.
  platform::Graphics& graphics = p.pc.graphics;
  graphics.set_clip(0, 0, kAreaRight, kAreaBottom);
  graphics.reset_window();
  graphics.box(0, 0, kAreaRight, kAreaBottom, kBorderColour);
  RestoreDrawingWindow(p);

  CentreCursor(p);
  g.StartX = g.CursorX, g.StartY = g.CursorY;
  g.LastCursorX = g.CursorX, g.LastCursorY = g.CursorY;
  ToggleMarkers(p);

  platform::Console& console = p.pc.console;
  console.set_colours(14, 0);
  console.locate(25, 58);
  console.print("F1 = HELP");
  console.set_colours(4, 0);
}

}  // namespace kestrand
