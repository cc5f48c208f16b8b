#include "editor/key_commands.h"

#include <cmath>

#include "drawfile/file_commands.h"
#include "drawing/confirm.h"
#include "drawing/drawing_area.h"
#include "drawing/pen_styles.h"
#include "drawing/sprites.h"
#include "drawing/status_line.h"
#include "drawing/undo.h"
#include "editor/drawing_commands.h"
#include "editor/fill.h"
#include "editor/help.h"
#include "editor/text_insert.h"
#include "print/print_drawing.h"

namespace kestrand {
namespace {

void MoveCursor(Program& p, float step, const KeyCommand& key) {
  p.pen.CursorX += step * float(key.dx);
  p.pen.CursorY += step * float(key.dy);
}

void Text(Program& p) {
  ToggleMarkers(p);
  InsertText(p);
  ToggleMarkers(p);
  UndoStore(p, UndoMode::Snapshot);
}

void MoveStart(Program& p) {
  ToggleMarkers(p);
  p.pen.PreviousStartX = p.pen.StartX, p.pen.PreviousStartY = p.pen.StartY;
  p.pen.StartX = p.pen.CursorX, p.pen.StartY = p.pen.CursorY;
  ToggleMarkers(p);
}

void BackToPreviousStart(Program& p) {
  ToggleMarkers(p);
  p.pen.StartX = p.pen.PreviousStartX, p.pen.StartY = p.pen.PreviousStartY;
  ToggleMarkers(p);
}

// Unsaved changes are lost only when the user says so.
bool MayLeave(Program& p) {
  if (p.doc.DrawingSaved) return true;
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
  if (ChangesDrawing(key.command)) p.doc.DrawingSaved = false;
  switch (key.command) {
    using enum EditorCommand;
    case Nothing: break;
    case FineMove: MoveCursor(p, p.scale.FineStep, key); break;
    case UnitMove: MoveCursor(p, float(p.scale.UnitStep), key); break;
    case SolidLine: DrawToCursor(p, kSolid, kDrawColour); break;
    case DottedLine: DrawToCursor(p, kDotted, kDrawColour); break;
    case EraseLine: DrawToCursor(p, kSolid, kEraseColour); break;
    case Box: DrawBox(p, BoxKind::Solid); break;
    case DottedBox: DrawBox(p, BoxKind::Dotted); break;
    case EraseBlock: DrawBox(p, BoxKind::Erase); break;
    case InsertText: Text(p); break;
    case Fill: FillArea(p, FillTile(key.fill_pattern)); break;
    case Undo: UndoStore(p, UndoMode::StepBack); break;
    case Help: ShowHelp(p); break;
    case SaveDrawing: drawfile::SaveDrawing(p); break;
    case SaveAs: drawfile::SaveUnderNewName(p); break;
    case LoadDrawing: drawfile::LoadAnotherDrawing(p); break;
    case RevertDrawing: drawfile::RevertDrawing(p); break;
    case Print:
      PrintDrawing(p);
      // Even a failed print may have left the printer in the middle of a graphics line.
      p.PrinterUsed = true;
      break;
    case MoveStartPoint: MoveStart(p); break;
    case PreviousStartPoint: BackToPreviousStart(p); break;
    case ReturnToGrid:
      p.pen.CursorX = std::floor(p.pen.CursorX);
      p.pen.CursorY = std::floor(p.pen.CursorY);
      break;
    case ReturnToCentre: CentreCursor(p); break;
    case Leave: return !MayLeave(p);
  }
  return true;
}

}  // namespace kestrand
