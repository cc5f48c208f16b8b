#include "editor/editor_loop.h"

#include "drawing/sprites.h"
#include "drawing/status_line.h"
#include "drawing/undo.h"
#include "editor/key_commands.h"
#include "editor/key_map.h"
#include "editor/mouse_actions.h"
#include "ui/key.h"
#include "ui/mouse.h"

namespace kestrand {
namespace {

using platform::MouseButtonId;

// Mouse actions run while the editor waits; they do their own drawing and come back here.
Key WaitForEditorKey(Program& p) {
  for (;;) {
    if (MouseButton(p.pc.mouse, MouseButtonId::Left) && LeftButtonAction(p)) p.doc.DrawingSaved = false;
    if (MouseButton(p.pc.mouse, MouseButtonId::Right) && RightButtonAction(p)) p.doc.DrawingSaved = false;
    if (p.pc.keyboard.key_waiting()) return WaitForKey(p.pc.keyboard);
  }
}

// After every key, even one that did nothing: the cursor sprite follows the cursor and
// the read-out is refreshed.
void EndOfCommand(Program& p) {
  Pen& pen = p.pen;
  DrawSprite(p, p.sprites.CursorSprite, pen.CursorX, pen.CursorY);
  DrawSprite(p, p.sprites.CursorSprite, pen.LastCursorX, pen.LastCursorY);
  pen.LastCursorX = pen.CursorX, pen.LastCursorY = pen.CursorY;
  ShowLineLength(p);
}

}  // namespace

void EditorLoop(Program& p) {
  for (;;) {
    ShowMousePointer(p.pc.mouse);
    const Key KeyCode = WaitForEditorKey(p).upper_case();
    HideMousePointer(p.pc.mouse);
    if (!RunKeyCommand(p, EditorKeyCommand(KeyCode))) break;
    EndOfCommand(p);
  }
  UndoStore(p, UndoMode::Reset);
}

}  // namespace kestrand
