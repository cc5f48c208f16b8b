// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shown_drawing.h"

#include "config/config_access.h"
#include "drawfile/choose_drawing.h"
#include "drawing/open_drawing.h"
#include "print/print_drawing.h"

namespace kestrand {

bool ShowDrawing(machine::Pc& pc, Drawing& drawing, const std::string& name) {
  drawing.undo.reset();
  if (!drawfile::LoadChosenDrawing(pc, drawing, name)) return false;
  StartEditing(pc.video, drawing);
  return true;
}

bool PrintDrawingFile(machine::Pc& pc, const std::string& name) {
  // As start-up does before the opening menu. Only the print needs the codes, so a
  // picture of the screen does without: in a folder with no KESTRAND.CFG, looking for it
  // reads the whole folder, once for every drawing of a batch.
  ConfigStore config;
  config.set_folder(pc.dos.current_directory());
  config.load_once(pc.dos);
  Drawing drawing;
  return ShowDrawing(pc, drawing, name) && PrintPresentation(pc, drawing.scale, config);
}

}  // namespace kestrand
