// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/key_commands.h"

#include <cmath>

#include "drawfile/file_commands.h"
#include "drawing/confirm.h"
#include "drawing/drawing_area.h"
#include "drawing/pen_styles.h"
#include "drawing/plane_edit.h"
#include "drawing/sprites.h"
#include "drawing/drawing_status.h"
#include "editor/drawing_commands.h"
#include "editor/fill.h"
#include "editor/help.h"
#include "editor/text_insert.h"
#include "editor/typed_move.h"
#include "print/print_drawing.h"

namespace kestrand {
namespace {

// A diagonal key moves a full step on both axes. Only the position changes here: EndOfCommand
// afterwards XORs the cursor sprite at the new point and at the last one. Nothing keeps the cursor
// inside the drawing area, which matters to commands that use it as a seed or end point.
void MoveCursor(Pen& pen, float step, const KeyCommand& key) {
  pen.CursorX += step * float(key.dx);
  pen.CursorY += step * float(key.dy);
}

// Inside RunKeyCommand's switch the name InsertText means the enumerator, so the function of that
// name is called from here, with the PlaneEdit alive until it returns.
void Text(machine::Pc& pc, Drawing& drawing) {
  PlaneEdit edit(pc, drawing);
  InsertText(pc, drawing);
}

void MoveStart(machine::Pc& pc, Pen& pen) {
  // The object must exist before the start point changes and last until after it: markers are
  // XORed, so one taken off at the new point would leave the old one on the screen.
  MarkersOff markers(pc, pen);
  AdvanceStart(pen);
}

void BackToPreviousStart(machine::Pc& pc, Pen& pen) {
  MarkersOff markers(pc, pen);
  // PreviousStart is left as it is, so pressing * again gives the same point.
  pen.StartX = pen.PreviousStartX, pen.StartY = pen.PreviousStartY;
}

// Unsaved changes are lost only when the user says so.
bool MayLeave(machine::Pc& pc, const Drawing& drawing) {
  if (!drawing.unsaved_changes()) return true;
  if (ConfirmLoseChanges(pc)) return true;
  // Reached only when the user chose to stay, so the drawing screen needs its status line again.
  ShowStatusLine(pc, drawing);
  return false;
}

}  // namespace

// Only Leave can return false, which ends EditorLoop. After every other command the loop runs
// EndOfCommand, so the cases here need not redraw the cursor or the length read-out.
bool RunKeyCommand(EditorSession& session, const KeyCommand& key) {
  machine::Pc& pc = session.pc;
  Drawing& drawing = session.drawing;
  Pen& pen = drawing.pen;
  const Scale& scale = drawing.scale;
  switch (key.command) {
    using enum EditorCommand;
    case Nothing: break;
    case FineMove: MoveCursor(pen, scale.FineStep, key); break;
    case UnitMove: MoveCursor(pen, float(scale.UnitStep), key); break;
    case SolidLine: DrawToCursor(pc, drawing, kSolid, kDrawColour); break;
    case DottedLine: DrawToCursor(pc, drawing, kDotted, kDrawColour); break;
    // The solid pattern covers the gaps as well, so one erase removes a solid or a dotted line.
    case EraseLine: DrawToCursor(pc, drawing, kSolid, kEraseColour); break;
    case Box: DrawBox(pc, drawing, BoxKind::Solid); break;
    case DottedBox: DrawBox(pc, drawing, BoxKind::Dotted); break;
    case EraseBlock: DrawBox(pc, drawing, BoxKind::Erase); break;
    case InsertText: Text(pc, drawing); break;
    case Fill: FillArea(pc, drawing, FillTile(key.fill_pattern)); break;
    // Only the picture goes back: step_back gets the video alone, so the cursor and start point
    // stay where they are.
    case Undo: drawing.undo.step_back(pc.video); break;
    case Help: ShowHelp(pc, session.help_page_drawn, scale.unit); break;
    case SaveDrawing: drawfile::SaveDrawing(pc, drawing); break;
    case SaveAs: drawfile::SaveUnderNewName(pc, drawing); break;
    case LoadDrawing: drawfile::LoadAnotherDrawing(pc, drawing); break;
    case RevertDrawing: drawfile::RevertDrawing(pc, drawing); break;
    case Print:
      // Even a failed print may leave the printer in the middle of a graphics line.
      session.PrinterUsed = true;
      PrintDrawing(pc, scale, session.config);
      break;
    case MoveStartPoint: MoveStart(pc, pen); break;
    case PreviousStartPoint: BackToPreviousStart(pc, pen); break;
    case ReturnToGrid:
      // Floor goes to the whole logical unit to the left and above, not to the nearest: 7.875
      // becomes 7. In a foot drawing this means whole inches, so 30.5 becomes 30, not 24.
      pen.CursorX = std::floor(pen.CursorX);
      pen.CursorY = std::floor(pen.CursorY);
      break;
    case ReturnToCentre: CentreCursor(pen, scale); break;
    case TypedMove: MoveByTypedLength(pc, drawing); break;
    case Leave: return !MayLeave(pc, drawing);
  }
  return true;
}

}  // namespace kestrand
