#include "editor/key_commands.h"

#include <cmath>

#include "editor/coords.h"
#include "editor/drawing_commands.h"
#include "editor/editor_loop.h"
#include "editor/fill.h"
#include "editor/undo.h"
#include "pointer/help.h"
#include "pointer/text_insert.h"

namespace kestrand {
namespace {

constexpr uint16_t kSolid = 0xFFFF, kDotted = 0xAAAA;
constexpr int16_t kDrawColour = 2, kEraseColour = 0;

void Line(Program& p, uint16_t style, int16_t colour) {
  p.g.LineStyle = style;
  p.g.LineColour = colour;
  DrawToCursor(p, p.g.LineStyle, p.g.LineColour);
}

void MoveCursor(Program& p, float step, const KeyCommand& key) {
  p.g.CursorX += step * float(key.dx);
  p.g.CursorY += step * float(key.dy);
}

void Text(Program& p) {
  ToggleMarkers(p);
  InsertText(p);
  ToggleMarkers(p);
  UndoStore(p, 1);
}

void MoveStart(Program& p) {
  DrawingState& g = p.g;
  ToggleMarkers(p);
  g.PreviousStartX = g.StartX, g.PreviousStartY = g.StartY;
  g.StartX = g.CursorX, g.StartY = g.CursorY;
  ToggleMarkers(p);
}

void BackToPreviousStart(Program& p) {
  DrawingState& g = p.g;
  ToggleMarkers(p);
  g.StartX = g.PreviousStartX, g.StartY = g.PreviousStartY;
  ToggleMarkers(p);
}

// Unsaved changes are lost only when the user says so.
bool MayLeave(Program& p) {
  if (p.g.DrawingSaved != 0) return true;
  if (ConfirmLoseChanges(p)) return true;
  ShowStatusLine(p);
  return false;
}

bool ChangesDrawing(EditorCommand command) {
  using enum EditorCommand;
  switch (command) {
    case SolidLine: case DottedLine: case EraseLine: case Box: case DottedBox:
    case EraseBlock: case InsertText: case Fill:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool RunKeyCommand(Program& p, const KeyCommand& key) {
  DrawingState& g = p.g;
  if (ChangesDrawing(key.command)) g.DrawingSaved = 0;
  switch (key.command) {
    using enum EditorCommand;
    case Nothing: break;
    case FineMove: MoveCursor(p, g.FineStep, key); break;
    case UnitMove: MoveCursor(p, float(g.UnitStep), key); break;
    case SolidLine: Line(p, kSolid, kDrawColour); break;
    case DottedLine: Line(p, kDotted, kDrawColour); break;
    case EraseLine: Line(p, kSolid, kEraseColour); break;
    case Box: DrawBox(p, BoxKind::Solid); break;
    case DottedBox: DrawBox(p, BoxKind::Dotted); break;
    case EraseBlock: DrawBox(p, BoxKind::Erase); break;
    case InsertText: Text(p); break;
    case Fill: FillArea(p, FillTile(key.fill_pattern)); break;
    case Undo: UndoStore(p, 2); break;
    case Help: ShowHelp(p); break;
    case MoveStartPoint: MoveStart(p); break;
    case PreviousStartPoint: BackToPreviousStart(p); break;
    case ReturnToGrid:
      g.CursorX = std::floor(g.CursorX);
      g.CursorY = std::floor(g.CursorY);
      break;
    case ReturnToCentre: CentreCursor(p); break;
    case Leave: return !MayLeave(p);
  }
  return true;
}

}  // namespace kestrand
