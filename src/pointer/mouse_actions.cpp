#include "pointer/mouse_actions.h"

#include <cmath>

#include "editor/coords.h"
#include "editor/undo.h"
#include "platform/keyboard.h"
#include "pointer/mouse.h"

namespace kestrand {
namespace {

constexpr uint8_t kDrawColour = 2;
constexpr uint8_t kPenTipColour = 15;
constexpr int16_t kLeftButton = 1;
constexpr int16_t kRightButton = 2;
// The short pause after a mouse line is counted in time-of-day ticks, the clock the click
// test uses too: two ticks, about 0.1 s.
constexpr uint32_t kLinePauseTicks = 2;

// The pointer's pixel turned into inches by the reverse of the drawing window's mapping.
void ReadPointer(Program& p, float& x, float& y) {
  const float px = MousePosition(p, 0);
  const float py = MousePosition(p, 1);
  x = px * p.g.UnitStep * p.g.ScreenWidth / 639.0f;
  y = py * p.g.UnitStep * p.g.ScreenHeight / 349.0f;
}

bool ShiftHeld(Program& p) {
  using namespace platform::shift_flag;
  return (p.pc.keyboard.shift_flags() & (kRightShift | kLeftShift)) != 0;
}

// Flat lines go horizontal, steep ones vertical; the slope is taken in inches, so the
// screen's taller pixels make a 45-degree screen line count as about 1.4.
void SnapToAxis(Program& p) {
  DrawingState& g = p.g;
  const float t = g.CursorX == g.StartX
                      ? 1000.0f
                      : std::fabs((g.CursorY - g.StartY) / (g.CursorX - g.StartX));
  if (t > 0.0f && t < 0.5f) g.CursorY = g.StartY;
  if (t > 2.0f) g.CursorX = g.StartX;
}

void PauseTicks(Program& p, uint32_t ticks) {
  const uint32_t start = p.pc.clock.ticks();
  while (p.pc.clock.ticks() - start < ticks) {
  }
}

// Removes or restores the cursor sprite alone: the marker's XOR cancels the one that
// ToggleMarkers makes.
void ToggleCursorOnly(Program& p) {
  DrawSprite(p, p.g.StartMarker, p.g.StartX, p.g.StartY);
  ToggleMarkers(p);
}

void DrawLineToPointer(Program& p, int16_t& DrawingSaved) {
  DrawingState& g = p.g;
  const bool shift = ShiftHeld(p);
  HideMousePointer(p);
  ToggleMarkers(p);
  ReadPointer(p, g.CursorX, g.CursorY);
  if (shift) SnapToAxis(p);
  p.pc.graphics.line(g.StartX, g.StartY, g.CursorX, g.CursorY, kDrawColour);
  g.PreviousStartX = g.StartX;
  g.PreviousStartY = g.StartY;
  g.StartX = g.CursorX;
  g.StartY = g.CursorY;
  ToggleMarkers(p);
  UndoStore(p, 1);
  ShowMousePointer(p);
  g.LastCursorX = g.CursorX;
  g.LastCursorY = g.CursorY;
  ShowLineLength(p);
  PauseTicks(p, kLinePauseTicks);
  DrawingSaved = 0;
}

void DragCursor(Program& p) {
  DrawingState& g = p.g;
  HideMousePointer(p);
  ToggleCursorOnly(p);
  ShowMousePointer(p);
  do {
    ReadPointer(p, g.CursorX, g.CursorY);
    ShowLineLength(p);
  } while (MouseButton(p, kLeftButton) != 0);
  HideMousePointer(p);
  ToggleCursorOnly(p);
  ShowMousePointer(p);
  g.LastCursorX = g.CursorX;
  g.LastCursorY = g.CursorY;
}

// Each segment starts on the previous white tip and paints it green, so only the pen's
// current point shows white while the button is down.
void DrawFreehand(Program& p, int16_t& DrawingSaved) {
  DrawingState& g = p.g;
  platform::Graphics& graphics = p.pc.graphics;
  ToggleMarkers(p);
  ReadPointer(p, g.StartX, g.StartY);
  do {
    ReadPointer(p, g.CursorX, g.CursorY);
    graphics.line(g.StartX, g.StartY, g.CursorX, g.CursorY, kDrawColour);
    graphics.pset(g.CursorX, g.CursorY, kPenTipColour);
    g.StartX = g.CursorX;
    g.StartY = g.CursorY;
  } while (MouseButton(p, kRightButton) != 0);
  graphics.pset(g.CursorX, g.CursorY, kDrawColour);
  g.LastCursorX = g.CursorX;
  g.LastCursorY = g.CursorY;
  g.PreviousStartX = g.StartX;
  g.PreviousStartY = g.StartY;
  ToggleMarkers(p);
  UndoStore(p, 1);
  ShowMousePointer(p);
  DrawingSaved = 0;
}

void DragStartPoint(Program& p) {
  DrawingState& g = p.g;
  ToggleMarkers(p);
  ShowMousePointer(p);
  do {
    ReadPointer(p, g.CursorX, g.CursorY);
  } while (MouseButton(p, kRightButton) != 0);
  g.PreviousStartX = g.StartX;
  g.PreviousStartY = g.StartY;
  g.StartX = g.CursorX;
  g.StartY = g.CursorY;
  HideMousePointer(p);
  ToggleMarkers(p);
  ShowMousePointer(p);
  g.LastCursorX = g.CursorX;
  g.LastCursorY = g.CursorY;
}

}  // namespace

void LeftButtonAction(Program& p, int16_t& DrawingSaved) {
  if (MousePressedAgain(p) != 0) {
    DrawLineToPointer(p, DrawingSaved);
  } else {
    DragCursor(p);
  }
}

void RightButtonAction(Program& p, int16_t& DrawingSaved) {
  HideMousePointer(p);
  if (MousePressedAgain(p) != 0) {
    DrawFreehand(p, DrawingSaved);
  } else {
    DragStartPoint(p);
  }
  ShowMousePointer(p);
}

}  // namespace kestrand
