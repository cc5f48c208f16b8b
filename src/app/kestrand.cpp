#include "app/kestrand.h"

#include "config/config_access.h"
#include "drawfile/rescue_copy.h"
#include "drawing/sprites.h"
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
  p_.StartDirectory = pc.dos.current_directory();
  p_.config.folder = p_.StartDirectory;
  BuildSprites(p_.sprites);
  // Fills the store from KESTRAND.CFG once; printing and set-up read it from there.
  PrinterCodes unused;
  ConfigAccess(p_.config, pc.dos, unused, ConfigMode::LoadAndGet);
  UndoStore(p_, UndoMode::Reset);
  // The menu returns with a drawing on the screen, or false once the user has quit.
  while (OpeningMenu(p_, p_.StartDirectory)) {
    UndoStore(p_, UndoMode::Snapshot);
    p_.doc.DrawingSaved = true;
    editing_ = true;
    EditorLoop(p_);
    editing_ = false;
  }
}

std::optional<std::string> Kestrand::write_rescue_copy() { return drawfile::WriteRescueCopy(p_); }

void RunKestrand(platform::Pc& pc) { Kestrand(pc).run(); }

}  // namespace kestrand
