#include "app/shown_drawing.h"

#include "config/config_access.h"
#include "drawfile/choose_drawing.h"
#include "drawing/sprites.h"
#include "drawing/undo.h"
#include "print/print_drawing.h"

namespace kestrand {

void StartProgram(Program& p) {
  p.StartDirectory = p.pc.dos.current_directory();
  p.config.folder = p.StartDirectory;
  BuildSprites(p.sprites);
  // Fills the store from KESTRAND.CFG once; printing and set-up read it from there.
  PrinterCodes unused;
  ConfigAccess(p.config, p.pc.dos, unused, ConfigMode::LoadAndGet);
  UndoStore(p, UndoMode::Reset);
}

bool ShowDrawing(Program& p, const std::string& name) {
  StartProgram(p);
  if (!drawfile::LoadChosenDrawing(p, name)) return false;
  UndoStore(p, UndoMode::Snapshot);
  p.doc.DrawingSaved = true;
  return true;
}

bool PrintDrawingFile(Program& p, const std::string& name) { return ShowDrawing(p, name) && PrintPresentation(p); }

}  // namespace kestrand
