#include "editor/editor_loop.h"

#include <string>

#include "editor/coords.h"
#include "editor/key_commands.h"
#include "editor/key_map.h"
#include "editor/keys.h"
#include "editor/undo.h"
#include "pointer/mouse.h"
#include "pointer/mouse_actions.h"

namespace kestrand {
namespace {

constexpr int16_t kLeftButton = 1, kRightButton = 2;

// Mouse actions run while the editor waits; they do their own drawing and come back here.
std::string WaitForEditorKey(Program& p) {
  for (;;) {
    if (MouseButton(p, kLeftButton) != 0) LeftButtonAction(p, p.g.DrawingSaved);
    if (MouseButton(p, kRightButton) != 0) RightButtonAction(p, p.g.DrawingSaved);
    p.pc.unsaved_changes = p.g.DrawingSaved == 0;
    if (p.pc.keyboard.key_waiting()) return p.pc.keyboard.read();
  }
}

// After every key, even one that did nothing: the cursor sprite follows the cursor and
// the read-out is refreshed.
void EndOfCommand(Program& p) {
  DrawingState& g = p.g;
  DrawSprite(p, g.CursorSprite, g.CursorX, g.CursorY);
  DrawSprite(p, g.CursorSprite, g.LastCursorX, g.LastCursorY);
  g.LastCursorX = g.CursorX, g.LastCursorY = g.CursorY;
  ShowLineLength(p);
}

}  // namespace

void EditorLoop(Program& p) {
  for (;;) {
    ShowMousePointer(p);
    const std::string key = WaitForEditorKey(p);
    HideMousePointer(p);
    p.g.KeyCode = KeyCodeOf(key, true);
    if (!RunKeyCommand(p, EditorKeyCommand(p.g.KeyCode))) break;
    EndOfCommand(p);
  }
  UndoStore(p, 0);
  p.pc.unsaved_changes = false;
}

bool ConfirmLoseChanges(Program& p) {
  p.pc.speaker.tone(2000, 1);
  platform::Console& console = p.pc.console;
  console.set_colours(12, 0);
  console.locate(25, 1);
  const std::string margin(20, ' ');
  console.print(margin + "Changes not saved! OK to lose 'em? (Y/N)" + margin);
  for (;;) {
    const int16_t answer = KeyCodeOf(WaitForKey(p), true);
    if (answer == 'Y') return true;
    if (answer == 'N') return false;
  }
}

}  // namespace kestrand
