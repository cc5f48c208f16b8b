// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/drawing_area.h"

#include <cmath>

#include "drawing/pen_styles.h"
#include "drawing/sprites.h"
#include "drawing/units.h"
#include "ui/status_line.h"
#include "machine/colours.h"

namespace kestrand {

namespace colour = machine::colour;
namespace {

constexpr int kHelpHintColumn = 58;

}  // namespace

void RestoreDrawingWindow(machine::Graphics& graphics, const Scale& scale) {
  graphics.set_clip(0, 0, kAreaRight, kAreaBottom);
  // The window maps onto the whole screen, not just the clipped area: with UnitStep 12 and a width
  // of 40 it runs from 0 to 480 across.
  graphics.set_window(0, 0, float(scale.UnitStep * scale.ScreenWidth), scale.UnitStep * scale.ScreenHeight);
}

void CentreCursor(Pen& pen, const Scale& scale) {
  // UnitStep follows the unit, so this is the middle in logical units for every unit.
  pen.CursorX = std::floor(float(scale.UnitStep * scale.ScreenWidth) / 2);
  pen.CursorY = std::floor(scale.UnitStep * scale.ScreenHeight / 2);
}

void DrawAreaOutline(machine::Graphics& graphics, uint8_t colour) {
  // While a logical window is set, box takes logical coordinates, so the pixel corners are
  // converted back first.
  const machine::LogicalPoint top_left = graphics.to_logical(0, 0);
  const machine::LogicalPoint bottom_right = graphics.to_logical(kAreaRight, kAreaBottom);
  graphics.box(top_left.x, top_left.y, bottom_right.x, bottom_right.y, colour);
}

void SetUpDrawingArea(machine::Pc& pc, Drawing& drawing) {
  Scale& scale = drawing.scale;
  Pen& pen = drawing.pen;
  // Only the width is set beforehand: a width of 40 gives a height of about 30.53, which the
  // window and the centring below both need.
  scale.ScreenHeight = float(scale.ScreenWidth) / kScreenRatio;
  const UnitSteps steps = StepsOf(scale.unit);
  scale.FineStep = steps.FineStep;
  scale.UnitStep = steps.UnitStep;

  // The border is drawn in screen pixels, before the logical window takes over.
  machine::Graphics& graphics = pc.graphics;
  graphics.set_clip(0, 0, kAreaRight, kAreaBottom);
  // Without this reset, a window left from an earlier drawing would scale the pixel corners passed
  // to box.
  graphics.reset_window();
  graphics.box(0, 0, kAreaRight, kAreaBottom, kBorderColour);
  RestoreDrawingWindow(graphics, scale);

  CentreCursor(pen, scale);
  pen.StartX = pen.CursorX, pen.StartY = pen.CursorY;
  pen.LastCursorX = pen.CursorX, pen.LastCursorY = pen.CursorY;
  // XOR shows the markers on this call and would erase them on a second, so window and pen must be
  // final by now.
  ToggleMarkers(pc, pen);

  machine::Console& console = pc.console;
  console.set_colours(colour::kYellow, colour::kBlack);
  StatusLine(pc).show(kHelpHintColumn, "F1 = HELP");
  console.set_colours(colour::kRed, colour::kBlack);
}

}  // namespace kestrand
