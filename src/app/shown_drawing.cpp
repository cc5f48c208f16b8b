#include "app/shown_drawing.h"

#include "drawfile/choose_drawing.h"
#include "drawing/open_drawing.h"
#include "print/print_drawing.h"

namespace kestrand {

bool ShowDrawing(platform::Pc& pc, Drawing& drawing, ConfigStore& config, const std::string& name) {
  // As start-up does before the opening menu.
  config.set_folder(pc.dos.current_directory());
  config.load_once(pc.dos);
  drawing.undo.reset();
  if (!drawfile::LoadChosenDrawing(pc, drawing, name)) return false;
  StartEditing(pc.video, drawing);
  return true;
}

bool PrintDrawingFile(platform::Pc& pc, const std::string& name) {
  Drawing drawing;
  ConfigStore config;
  return ShowDrawing(pc, drawing, config, name) && PrintPresentation(pc, drawing.scale, config);
}

}  // namespace kestrand
