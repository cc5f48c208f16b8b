#include "editor/editor_loop.h"

#include "drawing/sprites.h"
#include "drawing/status_line.h"
#include "editor/key_commands.h"
#include "editor/key_map.h"
#include "editor/mouse_actions.h"
#include "ui/key.h"
#include "ui/mouse.h"

namespace kestrand {
namespace {

using platform::MouseButtonId;

// Mouse actions run while the editor waits; they do their own drawing and come back here.
Key WaitForEditorKey(platform::Pc& pc, Drawing& drawing) {
  const platform::ReadingKeys reading(pc.keyboard, {platform::KeyReading::Kind::EditorCommand, 0});
  for (;;) {
    if (MouseButton(pc.mouse, MouseButtonId::Left)) LeftButtonAction(pc, drawing);
    if (MouseButton(pc.mouse, MouseButtonId::Right)) RightButtonAction(pc, drawing);
    if (pc.keyboard.key_waiting()) return WaitForKey(pc.keyboard);
  }
}

// After every key, even one that did nothing: the cursor sprite follows the cursor and
// the read-out is refreshed.
void EndOfCommand(platform::Pc& pc, Drawing& drawing) {
  Pen& pen = drawing.pen;
  DrawSprite(pc, kCursorSprite, pen.CursorX, pen.CursorY);
  DrawSprite(pc, kCursorSprite, pen.LastCursorX, pen.LastCursorY);
  pen.LastCursorX = pen.CursorX, pen.LastCursorY = pen.CursorY;
  ShowLineLength(pc, drawing);
}

}  // namespace

void EditorLoop(EditorSession& session) {
  platform::Pc& pc = session.pc;
  for (;;) {
    ShowMousePointer(pc.mouse);
    const Key key_code = WaitForEditorKey(pc, session.drawing).upper_case();
    HideMousePointer(pc.mouse);
    if (!RunKeyCommand(session, EditorKeyCommand(key_code))) break;
    EndOfCommand(pc, session.drawing);
  }
  session.drawing.undo.reset();
}

}  // namespace kestrand
