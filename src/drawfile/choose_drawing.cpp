// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawfile/choose_drawing.h"

#include <string>

#include "drawfile/delete_drawing.h"
#include "drawfile/drawing_file.h"
#include "drawfile/file_picker.h"
#include "drawfile/name_check.h"
#include "drawing/graphics_screen.h"
#include "drawing/open_drawing.h"
#include "machine/colours.h"
#include "ui/key.h"
#include "ui/line_input.h"
#include "ui/message.h"
#include "ui/terminal.h"
#include "ui/tones.h"

namespace kestrand::drawfile {

namespace colour = machine::colour;
namespace {

constexpr int kPromptRow = 22, kFieldColumn = 28, kFieldEnd = 78;

enum class Step { Loaded, BackToMenu, ShowAgain };

void Notice(machine::Pc& pc, const std::string& text, Tone tone) {
  Sound(pc.speaker, tone);
  machine::Console& console = pc.console;
  console.set_colours(colour::kRed, colour::kLightGrey);
  console.print_at(kPromptRow, kFieldColumn, text);
  console.new_line();
  WaitForKey(pc.keyboard);
}

void BadName(machine::Pc& pc) { Notice(pc, " That's a bad file name! Press a key to continue. ", tones::kShortWarning); }

// The rest of the name after the first character the user typed in the picker; false for Esc.
bool TypeName(machine::Pc& pc, std::string& name) {
  machine::Console& console = pc.console;
  console.set_colours(colour::kLightRed, colour::kBlack);
  console.print_at(kPromptRow, kFieldColumn, std::string(8, ' '));
  console.locate(kPromptRow, kFieldColumn);
  Terminal terminal = TerminalOf(pc);
  LineInputResult input{name, {}};
  do {
    input = LineInput(terminal, input.text, kFieldColumn, kFieldEnd);
  } while (input.ExitKey != keys::kEsc && !(input.ExitKey == keys::kEnter && !input.text.empty()));
  name = input.text;
  return input.ExitKey != keys::kEsc;
}

// A read-only file is never deleted.
void Delete(machine::Pc& pc, const std::string& name) {
  const auto attributes = pc.dos.attributes(name);
  if (attributes.ok() && (attributes.value & machine::dos_attr::kReadOnly) != 0) {
    Notice(pc, " File is Read-Only! Press a key to continue. ", tones::kWarning);
    return;
  }
  DeleteDrawingFile(pc, name);
}

// "[WORK]", "[..]": a directory below, or above, the current one.
Step EnterTypedDirectory(machine::Pc& pc, std::string& name) {
  const size_t first = name.find_first_not_of('[');
  const size_t last = name.find_last_not_of("\\]");
  const std::string directory =
      first == std::string::npos || last == std::string::npos || last < first ? std::string() : name.substr(first, last - first + 1);
  pc.dos.change_directory(directory);
  name.clear();
  return Step::ShowAgain;
}

// "C:\WORK.OLD\", "D:\" or "WORK\": a folder, on a drive of its own or below the current
// folder, refused when it holds no file.
Step EnterTypedFolder(machine::Pc& pc, std::string& name) {
  machine::Dos& dos = pc.dos;
  if (!dos.find_first(name + "*.*", 0).ok()) {
    BadName(pc);
    return Step::BackToMenu;
  }
  const bool on_drive = name.size() >= 3 && name.compare(1, 2, ":\\") == 0;
  if (on_drive) dos.select_drive(name[0]);
  if (on_drive && name.size() == 3) {
    dos.change_directory(name);
    name = name.substr(0, 2);
  } else {
    dos.change_directory(name.size() > 1 ? name.substr(0, name.size() - 1) : name);
  }
  return Step::ShowAgain;
}

Step Load(machine::Pc& pc, Drawing& drawing, const std::string& name) {
  return LoadChosenDrawing(pc, drawing, name) ? Step::Loaded : Step::BackToMenu;
}

Step ChooseOnce(machine::Pc& pc, Drawing& drawing) {
  std::string& name = drawing.doc.FileName;
  const PickResult picked = FilePicker(pc, name);
  if (picked == PickResult::Cancelled) return Step::BackToMenu;
  if (picked == PickResult::Typed) {
    if (!TypeName(pc, name)) return Step::BackToMenu;
    name = NormalisedName(name);
    if (const std::optional<std::string> doomed = DeleteRequest(name)) {
      name = *doomed;
      if (CheckFileName(pc, name) == NameCheck::Exists) {
        Delete(pc, name);
        return Step::BackToMenu;
      }
    }
  }
  if (!name.empty() && name.front() == '[') return EnterTypedDirectory(pc, name);
  if (const std::optional<std::string> folder = TypedFolder(name)) {
    name = *folder;
    return EnterTypedFolder(pc, name);
  }
  name = WithExtension(name);
  if (CheckFileName(pc, name) == NameCheck::Exists) return Load(pc, drawing, name);
  BadName(pc);
  return Step::BackToMenu;
}

}  // namespace

// A refused file takes the user back to the menu, on the text screen it was chosen from.
bool LoadChosenDrawing(machine::Pc& pc, Drawing& drawing, const std::string& name) {
  EnterGraphicsScreen(pc);
  if (!ReadDrawingFile(pc, drawing, name)) {
    pc.video.set_mode(machine::VideoMode::Text80x25);
    return false;
  }
  OpenDrawing(pc, drawing);
  return true;
}

bool ChooseDrawing(machine::Pc& pc, Drawing& drawing) {
  // Every change of drive or directory shows the picker again, without going deeper.
  for (;;) {
    const Step step = ChooseOnce(pc, drawing);
    if (step != Step::ShowAgain) return step == Step::Loaded;
  }
}

}  // namespace kestrand::drawfile
