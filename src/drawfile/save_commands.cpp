// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "drawfile/drawing_file.h"
#include "drawfile/file_folder.h"
#include "drawfile/file_commands.h"
#include "drawfile/file_prompt.h"
#include "drawfile/file_step.h"
#include "drawfile/name_check.h"
#include "drawing/sprites.h"
#include "drawing/drawing_status.h"
#include "machine/colours.h"
#include "ui/status_line.h"

namespace kestrand::drawfile {

namespace colour = machine::colour;
namespace {

// Carries out the save commands: to the drawing's own file, to a name the user types, and without
// any message on the screen. Each way checks for a read-only file before it writes over one, and
// the saves made here set DrawingSaved only after the write succeeded. ReadOnly answers false when
// the attributes can't be read, so a file that does not exist passes on to the write.
bool ReadOnly(machine::Pc& pc, const std::string& name) {
  const auto attributes = pc.dos.attributes(name);
  return attributes.ok() && (attributes.value & machine::dos_attr::kReadOnly) != 0;
}

bool AskReplace(machine::Pc& pc) { return StatusLine(pc).question("File Already Exists! OK to replace it? (Y/N)"); }

void SaveUnder(machine::Pc& pc, Drawing& drawing, const std::string& name) {
  if (WriteDrawingFile(pc, drawing, name)) drawing.doc.DrawingSaved = true;
  ShowStatusLine(pc, drawing);
}

void SaveDrawingAs(machine::Pc& pc, Drawing& drawing) {
  const std::optional<std::string> typed = AskFileName(pc, drawing.scale, "File to Save:");
  if (!typed) {
    ShowStatusLine(pc, drawing);
    return;
  }
  const std::string name = WithExtension(*typed);
  // The branches that save return at once, because SaveUnder has redrawn the status line. Those
  // that refuse, and a No to the question, break out to the redraw at the end.
  switch (CheckFileName(pc, name)) {
    case NameCheck::Exists:
      if (!AskReplace(pc)) break;
      if (ReadOnly(pc, name)) {
        StatusLine(pc).notice(tones::kLowWarning, 1, colour::kLightRed, " File is Read-Only! Press a key to continue.", 77);
        break;
      }
      SaveUnder(pc, drawing, name);
      return;
    case NameCheck::Bad:
      StatusLine(pc).notice(tones::kWarning, 1, colour::kLightRed, "That's a bad file name!  Press a key to continue.", 78);
      break;
    case NameCheck::New:
      SaveUnder(pc, drawing, name);
      return;
  }
  ShowStatusLine(pc, drawing);
}

}  // namespace

void SaveDrawing(machine::Pc& pc, Drawing& drawing) {
  // A drawing that has no file yet is left alone without a message.
  if (drawing.doc.FileName == kNoFile) return;
  // The drawing's own file, wherever the user has walked since; a file gone since it was
  // loaded or saved is simply written again there.
  const std::string path = DocumentPath(drawing.doc);
  if (ReadOnly(pc, path)) {
    StatusLine(pc).notice(tones::kWarning, 1, colour::kLightRed, "File is Read-Only! Press a key to continue.", 79);
    ShowStatusLine(pc, drawing);
    return;
  }
  StepThroughFile(pc, drawing, [&](MarkersOff&) { return WriteDrawingFile(pc, drawing, path); });
}

// False means no file name, a read-only file or a failed write; in all three cases DrawingSaved
// stays as it was.
bool SaveWithoutScreen(machine::Pc& pc, Drawing& drawing) {
  if (drawing.doc.FileName == kNoFile) return false;
  const std::string path = DocumentPath(drawing.doc);
  if (ReadOnly(pc, path)) return false;
  bool written = false;
  {
    // The markers are in the drawing plane; F2 keeps them out of the file as well.
    MarkersOff markers(pc, drawing.pen);
    // The result is kept outside the braces, so that the markers object lives only as long as the
    // file is being built and written.
    written = pc.dos.save_file(path, DrawingFileOfScreen(pc, drawing, path)) == machine::DosError::None;
  }
  if (written) drawing.doc.DrawingSaved = true;
  return written;
}

void SaveUnderNewName(machine::Pc& pc, Drawing& drawing) {
  MarkersOff markers(pc, drawing.pen);
  // Comes before the prompt, so it takes effect even when the user gives no name or the save is
  // refused.
  drawing.undo.reset();
  SaveDrawingAs(pc, drawing);
}

}  // namespace kestrand::drawfile
