// SPDX-License-Identifier: GPL-3.0-or-later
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

bool HardwareSufficient(const machine::Hardware& hardware) {
  return hardware.cpu != machine::CpuClass::i8086 && hardware.adapter == machine::AdapterClass::Ega;
}

}  // namespace

void Kestrand::run() {
  machine::Pc& pc = pc_;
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
  // Shown over the first menu only.
  const StartNotice* notice = notice_ ? &*notice_ : nullptr;
  for (;;) {
    // The menu returns with a drawing on the screen, or false once the user has quit or
    // to take a drawing dropped meanwhile.
    if (!opened && !OpeningMenu(pc, drawing_, config_, {PrinterUsed, StartDirectory}, metric_offered_, &requests_,
                                std::exchange(notice, nullptr))) {
      if (!requests_.open_drawing) return;
      if (!open_dropped_now()) continue;
    }
    StartEditing(pc.video, drawing_);
    editing_ = true;
    EditorSession session{pc, drawing_, config_, PrinterUsed};
    session.requests = &requests_;
    EditorLoop(session);
    editing_ = false;
    requests_.save_to_close = false;
    opened = requests_.open_drawing && open_dropped_now();
  }
}

void Kestrand::open_dropped(std::filesystem::path new_drive_c, std::string dos_path) {
  dropped_drive_c_ = std::move(new_drive_c);
  dropped_path_ = std::move(dos_path);
  requests_.open_drawing = true;
}

bool Kestrand::open_dropped_now() {
  requests_.open_drawing = false;
  machine::Dos& dos = pc_.dos;
  if (!dropped_drive_c_.empty()) dos.map_drive('C', std::exchange(dropped_drive_c_, {}));
  // Its folder becomes the current one, as for a drawing named on the command line.
  const size_t last = dropped_path_.rfind('\\');
  const std::string folder = dropped_path_.substr(0, last == 2 ? 3 : last);
  dos.select_drive(dropped_path_[0]);
  dos.change_directory(folder);
  return drawfile::LoadChosenDrawing(pc_, drawing_, dropped_path_.substr(last + 1));
}

std::optional<std::string> Kestrand::write_rescue_copy() { return drawfile::WriteRescueCopy(pc_, drawing_.scale); }

bool Kestrand::save_drawing() { return editing_ && drawfile::SaveWithoutScreen(pc_, drawing_); }

void RunKestrand(machine::Pc& pc) { Kestrand(pc).run(); }

}  // namespace kestrand
