#include "editor/drawing_commands.h"

#include "editor/coords.h"
#include "editor/undo.h"

namespace kestrand {
namespace {

constexpr uint8_t kDrawColour = 2, kEraseColour = 0;
constexpr uint16_t kSolid = 0xFFFF, kDotted = 0xAAAA;

}  // namespace

void DrawToCursor(Program& p, uint16_t& style, int16_t& colour) {
  DrawingState& g = p.g;
  ToggleMarkers(p);
  p.pc.graphics.line(g.StartX, g.StartY, g.CursorX, g.CursorY, uint8_t(colour), style);
  g.PreviousStartX = g.StartX, g.PreviousStartY = g.StartY;
  g.StartX = g.CursorX, g.StartY = g.CursorY;
  ToggleMarkers(p);
  UndoStore(p, 1);
}

void DrawBox(Program& p, BoxKind kind) {
  DrawingState& g = p.g;
  platform::Graphics& graphics = p.pc.graphics;
  ToggleMarkers(p);
  if (kind == BoxKind::Erase) {
    graphics.fill_box(g.StartX, g.StartY, g.CursorX, g.CursorY, kEraseColour);
  } else {
    const uint16_t pattern = kind == BoxKind::Dotted ? kDotted : kSolid;
    graphics.box(g.StartX, g.StartY, g.CursorX, g.CursorY, kDrawColour, pattern);
  }
  UndoStore(p, 1);
  ToggleMarkers(p);
}

}  // namespace kestrand
