// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/mouse_actions.h"

#include <cmath>

#include "drawing/drawing_area.h"
#include "drawing/pen_styles.h"
#include "drawing/plane_edit.h"
#include "drawing/sprites.h"
#include "drawing/drawing_status.h"
#include "machine/keyboard.h"
#include "ui/mouse.h"

namespace kestrand {
namespace {

using machine::MouseButtonId;

constexpr uint8_t kPenTipColour = machine::colour::kWhite;
// The short pause after a mouse line is counted in time-of-day ticks, the clock the click
// test uses too: two ticks, about 0.1 s.
constexpr uint32_t kLinePauseTicks = 2;

// The pointer's pixel turned into inches by the reverse of the drawing window's mapping.
void ReadPointer(machine::Pc& pc, const Scale& scale, float& x, float& y) {
  const float px = float(MousePosition(pc.mouse, pc.video, Axis::X));
  const float py = float(MousePosition(pc.mouse, pc.video, Axis::Y));
  x = px * scale.UnitStep * scale.ScreenWidth / float(kScreenRight);
  y = py * scale.UnitStep * scale.ScreenHeight / float(kScreenBottom);
}

bool ShiftHeld(machine::Keyboard& keyboard) {
  using namespace machine::shift_flag;
  return (keyboard.shift_flags() & (kRightShift | kLeftShift)) != 0;
}

// Flat lines go horizontal, steep ones vertical; the slope is taken in inches, so the
// screen's taller pixels make a 45-degree screen line count as about 1.4.
void SnapToAxis(Pen& pen) {
  const float t = pen.CursorX == pen.StartX ? 1000.0f
                                            : std::fabs((pen.CursorY - pen.StartY) / (pen.CursorX - pen.StartX));
  if (t > 0.0f && t < 0.5f) pen.CursorY = pen.StartY;
  if (t > 2.0f) pen.CursorX = pen.StartX;
}

void PauseTicks(machine::Clock& clock, uint32_t ticks) {
  const uint32_t start = clock.ticks();
  while (clock.ticks() - start < ticks) {
  }
}

// Removes or restores the cursor sprite alone: the marker's XOR cancels the one that
// ToggleMarkers makes.
void ToggleCursorOnly(machine::Pc& pc, const Pen& pen) {
  DrawSprite(pc, kStartMarker, pen.StartX, pen.StartY);
  ToggleMarkers(pc, pen);
}

void KeepCursorShown(Pen& pen) { pen.LastCursorX = pen.CursorX, pen.LastCursorY = pen.CursorY; }

void DrawLineToPointer(machine::Pc& pc, Drawing& drawing) {
  Pen& pen = drawing.pen;
  const bool shift = ShiftHeld(pc.keyboard);
  HideMousePointer(pc.mouse);
  {
    PlaneEdit edit(pc, drawing);
    ReadPointer(pc, drawing.scale, pen.CursorX, pen.CursorY);
    if (shift) SnapToAxis(pen);
    pc.graphics.line(pen.StartX, pen.StartY, pen.CursorX, pen.CursorY, kDrawColour);
    AdvanceStart(pen);
  }
  ShowMousePointer(pc.mouse);
  KeepCursorShown(pen);
  ShowLineLength(pc, drawing);
  PauseTicks(pc.clock, kLinePauseTicks);
}

void DragCursor(machine::Pc& pc, Drawing& drawing) {
  Pen& pen = drawing.pen;
  HideMousePointer(pc.mouse);
  ToggleCursorOnly(pc, pen);
  ShowMousePointer(pc.mouse);
  do {
    ReadPointer(pc, drawing.scale, pen.CursorX, pen.CursorY);
    ShowLineLength(pc, drawing);
  } while (MouseButton(pc.mouse, MouseButtonId::Left));
  HideMousePointer(pc.mouse);
  ToggleCursorOnly(pc, pen);
  ShowMousePointer(pc.mouse);
  KeepCursorShown(pen);
}

// Each segment starts on the previous white tip and paints it green, so only the pen's
// current point shows white while the button is down.
void DrawFreehand(machine::Pc& pc, Drawing& drawing) {
  machine::Graphics& graphics = pc.graphics;
  Pen& pen = drawing.pen;
  {
    PlaneEdit edit(pc, drawing);
    ReadPointer(pc, drawing.scale, pen.StartX, pen.StartY);
    do {
      ReadPointer(pc, drawing.scale, pen.CursorX, pen.CursorY);
      graphics.line(pen.StartX, pen.StartY, pen.CursorX, pen.CursorY, kDrawColour);
      graphics.pset(pen.CursorX, pen.CursorY, kPenTipColour);
      pen.StartX = pen.CursorX;
      pen.StartY = pen.CursorY;
    } while (MouseButton(pc.mouse, MouseButtonId::Right));
    graphics.pset(pen.CursorX, pen.CursorY, kDrawColour);
    KeepCursorShown(pen);
    pen.PreviousStartX = pen.StartX;
    pen.PreviousStartY = pen.StartY;
  }
  ShowMousePointer(pc.mouse);
}

void DragStartPoint(machine::Pc& pc, Drawing& drawing) {
  Pen& pen = drawing.pen;
  {
    MarkersOff markers(pc, pen);
    ShowMousePointer(pc.mouse);
    do {
      ReadPointer(pc, drawing.scale, pen.CursorX, pen.CursorY);
    } while (MouseButton(pc.mouse, MouseButtonId::Right));
    AdvanceStart(pen);
    HideMousePointer(pc.mouse);
  }
  ShowMousePointer(pc.mouse);
  KeepCursorShown(pen);
}

}  // namespace

void LeftButtonAction(machine::Pc& pc, Drawing& drawing) {
  if (MousePressedAgain(pc.mouse, pc.clock)) {
    DrawLineToPointer(pc, drawing);
  } else {
    DragCursor(pc, drawing);
  }
}

void RightButtonAction(machine::Pc& pc, Drawing& drawing) {
  HideMousePointer(pc.mouse);
  if (MousePressedAgain(pc.mouse, pc.clock)) {
    DrawFreehand(pc, drawing);
  } else {
    DragStartPoint(pc, drawing);
  }
  ShowMousePointer(pc.mouse);
}

}  // namespace kestrand
