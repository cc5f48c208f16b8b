#include <string>

#include "drawfile/drawing_file.h"
#include "drawfile/drawing_place.h"
#include "drawfile/file_commands.h"
#include "drawfile/file_prompt.h"
#include "drawfile/name_check.h"
#include "drawing/sprites.h"
#include "drawing/status_line.h"
#include "drawing/undo.h"
#include "platform/colours.h"
#include "ui/message.h"

namespace kestrand::drawfile {

namespace colour = platform::colour;
namespace {

bool ReadOnly(Program& p, const std::string& name) {
  const auto attributes = p.pc.dos.attributes(name);
  return attributes.ok() && (attributes.value & platform::dos_attr::kReadOnly) != 0;
}

bool AskReplace(Program& p) {
  WarningTone(p.pc.speaker);
  platform::Console& console = p.pc.console;
  console.set_colours(colour::kLightRed, colour::kBlack);
  const std::string margin(18, ' ');
  console.print_at(kStatusRow, 1, margin + "File Already Exists! OK to replace it? (Y/N)" + margin);
  return AskYesNo(p.pc.keyboard);
}

void SaveUnder(Program& p, const std::string& name, bool& saved) {
  if (WriteDrawingFile(p, name)) saved = true;
  ShowStatusLine(p);
}

}  // namespace

void SaveDrawing(Program& p) {
  if (p.doc.FileName == kNoFile) return;
  // The drawing's own file, wherever the user has walked since; a file gone since it was
  // loaded or saved is simply written again there.
  const std::string path = DocumentPath(p.doc);
  if (ReadOnly(p, path)) {
    RowNotice(p, 2000, 1, 1, colour::kLightRed, "File is Read-Only! Press a key to continue." + std::string(36, ' '));
    ShowStatusLine(p);
    return;
  }
  UndoStore(p, UndoMode::Reset);
  ToggleMarkers(p);
  if (WriteDrawingFile(p, path)) p.doc.DrawingSaved = true;
  ToggleMarkers(p);
}

void SaveUnderNewName(Program& p) {
  ToggleMarkers(p);
  UndoStore(p, UndoMode::Reset);
  SaveDrawingAs(p, p.doc.DrawingSaved);
  ToggleMarkers(p);
}

void SaveDrawingAs(Program& p, bool& saved) {
  const std::optional<std::string> typed = AskFileName(p, "File to Save:");
  if (!typed) {
    ShowStatusLine(p);
    return;
  }
  const std::string name = WithExtension(*typed);
  switch (CheckFileName(p.pc, name)) {
    case NameCheck::Exists:
      if (!AskReplace(p)) break;
      if (ReadOnly(p, name)) {
        RowNotice(p, 200, 1, 1, colour::kLightRed, " File is Read-Only! Press a key to continue." + std::string(33, ' '));
        break;
      }
      SaveUnder(p, name, saved);
      return;
    case NameCheck::Bad:
      RowNotice(p, 2000, 1, 1, colour::kLightRed,
                "That's a bad file name!  Press a key to continue." + std::string(29, ' '));
      break;
    case NameCheck::New:
      SaveUnder(p, name, saved);
      return;
  }
  ShowStatusLine(p);
}

}  // namespace kestrand::drawfile
