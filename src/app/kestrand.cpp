#include "app/kestrand.h"

#include <utility>

#include "drawfile/choose_drawing.h"
#include "drawfile/file_commands.h"
#include "drawfile/rescue_copy.h"
#include "drawing/open_drawing.h"
#include "editor/editor_loop.h"
#include "screens/opening_menu.h"

namespace kestrand {
namespace {

bool HardwareSufficient(const platform::Hardware& hardware) {
  return hardware.cpu != platform::CpuClass::i8086 && hardware.adapter == platform::AdapterClass::Ega;
}

}  // namespace

void Kestrand::run() {
  platform::Pc& pc = pc_;
  if (!HardwareSufficient(pc.hardware)) {
    pc.console.print("You need at least an EGA and an 80286 to run KESTRAND.");
    pc.console.new_line();
    return;
  }
  StartDirectory = pc.dos.current_directory();
  config_.set_folder(StartDirectory);
  // Fills the store from KESTRAND.CFG once; printing and set-up read it from there.
  config_.load_once(pc.dos);
  drawing_.undo.reset();
  bool opened = !first_drawing_.empty() && drawfile::LoadChosenDrawing(pc, drawing_, first_drawing_);
  // The menu returns with a drawing on the screen, or false once the user has quit.
  while (std::exchange(opened, false) || OpeningMenu(pc, drawing_, config_, {PrinterUsed, StartDirectory}, metric_offered_)) {
    StartEditing(pc.video, drawing_);
    editing_ = true;
    EditorSession session{pc, drawing_, config_, PrinterUsed};
    EditorLoop(session);
    editing_ = false;
  }
}

std::optional<std::string> Kestrand::write_rescue_copy() { return drawfile::WriteRescueCopy(pc_, drawing_.scale); }

bool Kestrand::save_drawing() { return editing_ && drawfile::SaveWithoutScreen(pc_, drawing_); }

void RunKestrand(platform::Pc& pc) { Kestrand(pc).run(); }

}  // namespace kestrand
