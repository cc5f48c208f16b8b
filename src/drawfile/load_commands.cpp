#include <string>

#include "drawfile/drawing_file.h"
#include "drawfile/drawing_place.h"
#include "drawfile/file_commands.h"
#include "drawfile/file_prompt.h"
#include "drawfile/name_check.h"
#include "drawing/confirm.h"
#include "drawing/drawing_area.h"
#include "drawing/sprites.h"
#include "drawing/status_line.h"
#include "drawing/undo.h"
#include "platform/colours.h"

namespace kestrand::drawfile {

namespace colour = platform::colour;
namespace {

constexpr int kNoticeColumn = 15;

// Deletes a file named with "/D", never a read-only one; false when there is no such file.
bool DeleteNamed(Program& p, const std::string& name) {
  if (CheckFileName(p.pc, name) != NameCheck::Exists) return false;
  const auto attributes = p.pc.dos.attributes(name);
  if (attributes.ok() && (attributes.value & platform::dos_attr::kReadOnly) != 0) {
    RowNotice(p, 2000, 1, kNoticeColumn, colour::kRed, " File is Read-Only! Press a key to continue. ");
  } else {
    if (p.pc.dos.remove(name) == platform::DosError::None) p.doc.FileName = kNoFile;
  }
  return true;
}

// The drawing stays; the prompt's row goes back to the status line and the markers return.
void Unchanged(Program& p) {
  ShowStatusLine(p);
  ToggleMarkers(p);
}

}  // namespace

void LoadAnotherDrawing(Program& p) {
  if (!p.doc.DrawingSaved && !ConfirmLoseChanges(p)) {
    ShowStatusLine(p);
    return;
  }
  UndoStore(p, UndoMode::Reset);
  ToggleMarkers(p);
  // Only a drawing actually loaded makes the screen match a file again.
  if (PromptLoadDrawing(p)) p.doc.DrawingSaved = true;
}

bool PromptLoadDrawing(Program& p) {
  const std::optional<std::string> typed = AskFileName(p, "File to Load:");
  if (!typed) {
    Unchanged(p);
    return false;
  }
  std::string name = *typed;
  if (const std::optional<std::string> doomed = DeleteRequest(name)) {
    if (DeleteNamed(p, *doomed)) {
      Unchanged(p);
      return false;
    }
    name = *doomed;
  }
  name = WithExtension(name);
  if (CheckFileName(p.pc, name) != NameCheck::Exists) {
    RowNotice(p, 2000, 0.5, kNoticeColumn, colour::kRed, "That's a bad file name! Press a key to continue...");
    Unchanged(p);
    UndoStore(p, UndoMode::Snapshot);
    return false;
  }
  p.pen.CursorX = 0, p.pen.CursorY = 0;
  const bool loaded = ReadDrawingFile(p, name);
  SetUpDrawingArea(p);
  UndoStore(p, UndoMode::Snapshot);
  return loaded;
}

void RevertDrawing(Program& p) {
  if (p.doc.FileName == kNoFile) return;
  UndoStore(p, UndoMode::Reset);
  if (ReadDrawingFile(p, DocumentPath(p.doc))) p.doc.DrawingSaved = true;
  UndoStore(p, UndoMode::Snapshot);
  RedrawBorder(p);
}

}  // namespace kestrand::drawfile
