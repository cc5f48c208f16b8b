#include "app/kestrand.h"

#include <utility>

#include "app/shown_drawing.h"
#include "drawfile/choose_drawing.h"
#include "drawfile/file_commands.h"
#include "drawfile/rescue_copy.h"
#include "drawing/undo.h"
#include "editor/editor_loop.h"
#include "screens/opening_menu.h"

namespace kestrand {
namespace {

bool HardwareSufficient(const platform::Hardware& hardware) {
  return hardware.cpu != platform::CpuClass::i8086 && hardware.adapter == platform::AdapterClass::Ega;
}

}  // namespace

void Kestrand::run() {
  platform::Pc& pc = p_.pc;
  if (!HardwareSufficient(pc.hardware)) {
    pc.console.print("You need at least an EGA and an 80286 to run KESTRAND.");
    pc.console.new_line();
    return;
  }
  StartProgram(p_);
  bool opened = !first_drawing_.empty() && drawfile::LoadChosenDrawing(p_, first_drawing_);
  // The menu returns with a drawing on the screen, or false once the user has quit.
  while (std::exchange(opened, false) || OpeningMenu(p_, p_.StartDirectory)) {
    UndoStore(p_, UndoMode::Snapshot);
    p_.doc.DrawingSaved = true;
    editing_ = true;
    EditorLoop(p_);
    editing_ = false;
  }
}

std::optional<std::string> Kestrand::write_rescue_copy() { return drawfile::WriteRescueCopy(p_); }

bool Kestrand::save_drawing() { return editing_ && drawfile::SaveWithoutScreen(p_); }

void RunKestrand(platform::Pc& pc) { Kestrand(pc).run(); }

}  // namespace kestrand
