#include "editor/program.h"

#include "editor/coords.h"
#include "editor/editor_loop.h"
#include "editor/undo.h"
#include "screens/opening_menu.h"

namespace kestrand {
namespace {

bool HardwareSufficient(const platform::Hardware& hardware) {
  return hardware.cpu != platform::CpuClass::i8086 && hardware.adapter == platform::AdapterClass::Ega;
}

}  // namespace

void RunKestrand(platform::Pc& pc) {
  if (!HardwareSufficient(pc.hardware)) {
    pc.console.print("You need at least an EGA and an 80286 to run KESTRAND.");
    pc.console.new_line();
    return;
  }
  Program p(pc);
  p.g.StartDirectory = pc.dos.current_directory();
  BuildSprites(p.g);
  UndoStore(p, 0);
  // The menu returns with a drawing on the screen, or false once the user has quit.
  while (OpeningMenu(p, p.g.StartDirectory)) {
    UndoStore(p, 1);
    p.g.DrawingSaved = -1;
    EditorLoop(p);
  }
}

}  // namespace kestrand
