#include "editor/mouse_actions.h"

#include <cmath>

#include "drawing/drawing_area.h"
#include "drawing/pen_styles.h"
#include "drawing/sprites.h"
#include "drawing/status_line.h"
#include "drawing/undo.h"
#include "platform/keyboard.h"
#include "ui/mouse.h"

namespace kestrand {
namespace {

using platform::MouseButtonId;

constexpr uint8_t kPenTipColour = platform::colour::kWhite;
// The short pause after a mouse line is counted in time-of-day ticks, the clock the click
// test uses too: two ticks, about 0.1 s.
constexpr uint32_t kLinePauseTicks = 2;

// The pointer's pixel turned into inches by the reverse of the drawing window's mapping.
void ReadPointer(Program& p, float& x, float& y) {
  const float px = float(MousePosition(p.pc.mouse, p.pc.video, Axis::X));
  const float py = float(MousePosition(p.pc.mouse, p.pc.video, Axis::Y));
  x = px * p.scale.UnitStep * p.scale.ScreenWidth / float(kScreenRight);
  y = py * p.scale.UnitStep * p.scale.ScreenHeight / float(kScreenBottom);
}

bool ShiftHeld(Program& p) {
  using namespace platform::shift_flag;
  return (p.pc.keyboard.shift_flags() & (kRightShift | kLeftShift)) != 0;
}

// Flat lines go horizontal, steep ones vertical; the slope is taken in inches, so the
// screen's taller pixels make a 45-degree screen line count as about 1.4.
void SnapToAxis(Program& p) {
  const float t = p.pen.CursorX == p.pen.StartX
                      ? 1000.0f
                      : std::fabs((p.pen.CursorY - p.pen.StartY) / (p.pen.CursorX - p.pen.StartX));
  if (t > 0.0f && t < 0.5f) p.pen.CursorY = p.pen.StartY;
  if (t > 2.0f) p.pen.CursorX = p.pen.StartX;
}

void PauseTicks(Program& p, uint32_t ticks) {
  const uint32_t start = p.pc.clock.ticks();
  while (p.pc.clock.ticks() - start < ticks) {
  }
}

// Removes or restores the cursor sprite alone: the marker's XOR cancels the one that
// ToggleMarkers makes.
void ToggleCursorOnly(Program& p) {
  DrawSprite(p, p.sprites.StartMarker, p.pen.StartX, p.pen.StartY);
  ToggleMarkers(p);
}

void DrawLineToPointer(Program& p) {
  const bool shift = ShiftHeld(p);
  HideMousePointer(p.pc.mouse);
  ToggleMarkers(p);
  ReadPointer(p, p.pen.CursorX, p.pen.CursorY);
  if (shift) SnapToAxis(p);
  p.pc.graphics.line(p.pen.StartX, p.pen.StartY, p.pen.CursorX, p.pen.CursorY, kDrawColour);
  p.pen.PreviousStartX = p.pen.StartX;
  p.pen.PreviousStartY = p.pen.StartY;
  p.pen.StartX = p.pen.CursorX;
  p.pen.StartY = p.pen.CursorY;
  ToggleMarkers(p);
  UndoStore(p, UndoMode::Snapshot);
  ShowMousePointer(p.pc.mouse);
  p.pen.LastCursorX = p.pen.CursorX;
  p.pen.LastCursorY = p.pen.CursorY;
  ShowLineLength(p);
  PauseTicks(p, kLinePauseTicks);
}

void DragCursor(Program& p) {
  HideMousePointer(p.pc.mouse);
  ToggleCursorOnly(p);
  ShowMousePointer(p.pc.mouse);
  do {
    ReadPointer(p, p.pen.CursorX, p.pen.CursorY);
    ShowLineLength(p);
  } while (MouseButton(p.pc.mouse, MouseButtonId::Left));
  HideMousePointer(p.pc.mouse);
  ToggleCursorOnly(p);
  ShowMousePointer(p.pc.mouse);
  p.pen.LastCursorX = p.pen.CursorX;
  p.pen.LastCursorY = p.pen.CursorY;
}

// Each segment starts on the previous white tip and paints it green, so only the pen's
// current point shows white while the button is down.
void DrawFreehand(Program& p) {
  platform::Graphics& graphics = p.pc.graphics;
  ToggleMarkers(p);
  ReadPointer(p, p.pen.StartX, p.pen.StartY);
  do {
    ReadPointer(p, p.pen.CursorX, p.pen.CursorY);
    graphics.line(p.pen.StartX, p.pen.StartY, p.pen.CursorX, p.pen.CursorY, kDrawColour);
    graphics.pset(p.pen.CursorX, p.pen.CursorY, kPenTipColour);
    p.pen.StartX = p.pen.CursorX;
    p.pen.StartY = p.pen.CursorY;
  } while (MouseButton(p.pc.mouse, MouseButtonId::Right));
  graphics.pset(p.pen.CursorX, p.pen.CursorY, kDrawColour);
  p.pen.LastCursorX = p.pen.CursorX;
  p.pen.LastCursorY = p.pen.CursorY;
  p.pen.PreviousStartX = p.pen.StartX;
  p.pen.PreviousStartY = p.pen.StartY;
  ToggleMarkers(p);
  UndoStore(p, UndoMode::Snapshot);
  ShowMousePointer(p.pc.mouse);
}

void DragStartPoint(Program& p) {
  ToggleMarkers(p);
  ShowMousePointer(p.pc.mouse);
  do {
    ReadPointer(p, p.pen.CursorX, p.pen.CursorY);
  } while (MouseButton(p.pc.mouse, MouseButtonId::Right));
  p.pen.PreviousStartX = p.pen.StartX;
  p.pen.PreviousStartY = p.pen.StartY;
  p.pen.StartX = p.pen.CursorX;
  p.pen.StartY = p.pen.CursorY;
  HideMousePointer(p.pc.mouse);
  ToggleMarkers(p);
  ShowMousePointer(p.pc.mouse);
  p.pen.LastCursorX = p.pen.CursorX;
  p.pen.LastCursorY = p.pen.CursorY;
}

}  // namespace

bool LeftButtonAction(Program& p) {
  if (MousePressedAgain(p.pc.mouse, p.pc.clock)) {
    DrawLineToPointer(p);
    return true;
  }
  DragCursor(p);
  return false;
}

bool RightButtonAction(Program& p) {
  HideMousePointer(p.pc.mouse);
  const bool freehand = MousePressedAgain(p.pc.mouse, p.pc.clock);
  if (freehand) {
    DrawFreehand(p);
  } else {
    DragStartPoint(p);
  }
  ShowMousePointer(p.pc.mouse);
  return freehand;
}

}  // namespace kestrand
