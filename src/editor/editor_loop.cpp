// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editor_loop.h"

#include <optional>

#include "drawfile/file_commands.h"
#include "drawing/confirm.h"
#include "drawing/sprites.h"
#include "drawing/drawing_status.h"
#include "editor/key_commands.h"
#include "editor/key_map.h"
#include "editor/mouse_actions.h"
#include "ui/key.h"
#include "ui/mouse.h"

namespace kestrand {
namespace {

using machine::MouseButtonId;

// Mouse actions run while the editor waits; they do their own drawing and come back here.
// A host's request goes before a key that came in the same poll: nothing, then.
std::optional<Key> WaitForEditorKey(machine::Pc& pc, Drawing& drawing, const HostRequests* requests) {
  const machine::ReadingKeys reading(pc.keyboard, {machine::KeyReading::Kind::EditorCommand, 0});
  for (;;) {
    if (MouseButton(pc.mouse, MouseButtonId::Left)) LeftButtonAction(pc, drawing);
    if (MouseButton(pc.mouse, MouseButtonId::Right)) RightButtonAction(pc, drawing);
    const bool key = pc.keyboard.key_waiting();
    if (requests && requests->pending()) return std::nullopt;
    if (key) return WaitForKey(pc.keyboard);
  }
}

// False when the editor is to be left for a drawing the host gives it.
bool TakeRequest(machine::Pc& pc, Drawing& drawing, HostRequests& requests) {
  if (requests.save_to_close) {
    requests.save_to_close = false;
    drawfile::SaveUnderNewName(pc, drawing);
    requests.saved_to_close = drawing.doc.DrawingSaved;
    return true;
  }
  // The drawing given is opened once the editor is left; the user may keep this one instead.
  requests.open_drawing = !drawing.unsaved_changes() || ConfirmLoseChanges(pc);
  if (!requests.open_drawing) ShowStatusLine(pc, drawing);
  return !requests.open_drawing;
}

// After every key, even one that did nothing: the cursor sprite follows the cursor and
// the read-out is refreshed.
void EndOfCommand(machine::Pc& pc, Drawing& drawing) {
  Pen& pen = drawing.pen;
  DrawSprite(pc, kCursorSprite, pen.CursorX, pen.CursorY);
  DrawSprite(pc, kCursorSprite, pen.LastCursorX, pen.LastCursorY);
  pen.LastCursorX = pen.CursorX, pen.LastCursorY = pen.CursorY;
  ShowLineLength(pc, drawing);
}

}  // namespace

void EditorLoop(EditorSession& session) {
  machine::Pc& pc = session.pc;
  for (;;) {
    ShowMousePointer(pc.mouse);
    const std::optional<Key> key = WaitForEditorKey(pc, session.drawing, session.requests);
    HideMousePointer(pc.mouse);
    if (!key ? !TakeRequest(pc, session.drawing, *session.requests)
             : !RunKeyCommand(session, EditorKeyCommand(key->upper_case())))
      break;
    EndOfCommand(pc, session.drawing);
  }
  session.drawing.undo.reset();
}

}  // namespace kestrand
