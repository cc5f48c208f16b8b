// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "drawfile/delete_drawing.h"
#include "drawfile/drawing_file.h"
#include "drawfile/file_folder.h"
#include "drawfile/file_commands.h"
#include "drawfile/file_prompt.h"
#include "drawfile/file_step.h"
#include "drawfile/name_check.h"
#include "drawing/confirm.h"
#include "drawing/drawing_area.h"
#include "drawing/open_drawing.h"
#include "drawing/pen_styles.h"
#include "drawing/sprites.h"
#include "drawing/drawing_status.h"
#include "machine/colours.h"
#include "ui/status_line.h"

namespace kestrand::drawfile {

namespace colour = machine::colour;
namespace {

// Replaces the drawing on the screen with one from a file: LoadAnotherDrawing takes a typed name,
// RevertDrawing the document's own path. Both empty the undo ring before reading and take a new
// snapshot after the read. A typed name may instead ask for a deletion, which is dealt with before
// any load is tried.
constexpr int kNoticeColumn = 15;

// Deletes a file named with "/D", never a read-only one; false when there is no such file.
bool DeleteNamed(machine::Pc& pc, Drawing& drawing, const std::string& name) {
  if (CheckFileName(pc, name) != NameCheck::Exists) return false;
  const auto attributes = pc.dos.attributes(name);
  // The bit is tested by itself because other attributes can be set along with it.
  if (attributes.ok() && (attributes.value & machine::dos_attr::kReadOnly) != 0) {
    StatusLine(pc).notice(tones::kWarning, kNoticeColumn, colour::kRed, " File is Read-Only! Press a key to continue. ");
  } else {
    if (DeleteDrawingFile(pc, name) == machine::DosError::None) drawing.doc.FileName = kNoFile;
  }
  // True after a refused or failed deletion as well: the request has been dealt with, and the
  // caller must not go on to load that name.
  return true;
}

// True when a drawing was loaded. The markers come back only when the drawing stays: a
// drawing opened afresh draws its own.
bool PromptLoadDrawing(machine::Pc& pc, Drawing& drawing, MarkersOff& markers) {
  const std::optional<std::string> typed = AskFileName(pc, drawing.scale, "File to Load:");
  if (!typed) {
    ShowStatusLine(pc, drawing);
    return false;
  }
  std::string name = *typed;
  if (const std::optional<std::string> doomed = DeleteRequest(name)) {
    if (DeleteNamed(pc, drawing, *doomed)) {
      ShowStatusLine(pc, drawing);
      return false;
    }
    // No such file to delete, so the name is tried as one to load.
    name = *doomed;
  }
  name = WithExtension(name);
  if (CheckFileName(pc, name) != NameCheck::Exists) {
    StatusLine(pc).notice(tones::kShortWarning, kNoticeColumn, colour::kRed, "That's a bad file name! Press a key to continue...");
    ShowStatusLine(pc, drawing);
    drawing.undo.snapshot(pc.video);
    return false;
  }
  markers.keep_off();
  drawing.pen.CursorX = 0, drawing.pen.CursorY = 0;
  const bool loaded = ReadDrawingFile(pc, drawing, name);
  // Loaded or refused, the drawing opens afresh at its scale.
  OpenDrawing(pc, drawing);
  // The ring was emptied by StepThroughFile, so undo starts from the plane as it stands now,
  // whether the file was loaded or refused.
  drawing.undo.snapshot(pc.video);
  return loaded;
}

}  // namespace

void LoadAnotherDrawing(machine::Pc& pc, Drawing& drawing) {
  if (!drawing.doc.DrawingSaved && !ConfirmLoseChanges(pc)) {
    ShowStatusLine(pc, drawing);
    return;
  }
  // The lambda's result decides DrawingSaved: after Esc, a deletion or a refusal it keeps its
  // value, and unsaved changes are still asked about next time.
  StepThroughFile(pc, drawing, [&](MarkersOff& markers) { return PromptLoadDrawing(pc, drawing, markers); });
}

void RevertDrawing(machine::Pc& pc, Drawing& drawing) {
  // A drawing without a file has nothing to go back to.
  if (drawing.doc.FileName == kNoFile) return;
  drawing.undo.reset();
  // DocumentPath holds the full folder, so the right file is read whichever directory is current.
  // A refused file leaves DrawingSaved alone.
  if (ReadDrawingFile(pc, drawing, DocumentPath(drawing.doc))) drawing.doc.DrawingSaved = true;
  drawing.undo.snapshot(pc.video);
  DrawAreaOutline(pc.graphics, kBorderColour);
}

}  // namespace kestrand::drawfile
