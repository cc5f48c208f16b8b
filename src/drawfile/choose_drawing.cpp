#include "drawfile/choose_drawing.h"

#include <string>

#include "drawfile/drawing_file.h"
#include "drawfile/file_picker.h"
#include "drawfile/name_check.h"
#include "drawing/drawing_area.h"
#include "drawing/graphics_screen.h"
#include "platform/colours.h"
#include "ui/key.h"
#include "ui/line_input.h"
#include "ui/message.h"

namespace kestrand::drawfile {

namespace colour = platform::colour;
namespace {

constexpr int kPromptRow = 22, kFieldColumn = 28, kFieldEnd = 78;

enum class Step { Loaded, BackToMenu, ShowAgain };

void Notice(Program& p, const std::string& text, double tone_ticks) {
  p.pc.speaker.tone(2000, tone_ticks);
  platform::Console& console = p.pc.console;
  console.set_colours(colour::kRed, colour::kLightGrey);
  console.print_at(kPromptRow, kFieldColumn, text);
  console.new_line();
  WaitForKey(p.pc.keyboard);
}

void BadName(Program& p) { Notice(p, " That's a bad file name! Press a key to continue. ", 0.5); }

// The rest of the name after the first character the user typed in the picker; false for Esc.
bool TypeName(Program& p, std::string& name) {
  platform::Console& console = p.pc.console;
  console.set_colours(colour::kLightRed, colour::kBlack);
  console.print_at(kPromptRow, kFieldColumn, std::string(8, ' '));
  console.locate(kPromptRow, kFieldColumn);
  Terminal terminal = p.terminal();
  LineInputResult input{name, {}};
  do {
    input = LineInput(terminal, input.text, kFieldColumn, kFieldEnd);
  } while (input.ExitKey != keys::kEsc && !(input.ExitKey == keys::kEnter && !input.text.empty()));
  name = input.text;
  return input.ExitKey != keys::kEsc;
}

// A read-only file is never deleted.
void Delete(Program& p, const std::string& name) {
  const auto attributes = p.pc.dos.attributes(name);
  if (attributes.ok() && (attributes.value & platform::dos_attr::kReadOnly) != 0) {
    Notice(p, " File is Read-Only! Press a key to continue. ", 1);
    return;
  }
  p.pc.dos.remove(name);
}

// "[WORK]", "[..]": a directory below, or above, the current one.
Step EnterTypedDirectory(Program& p, std::string& name) {
  const size_t first = name.find_first_not_of('[');
  const size_t last = name.find_last_not_of("\\]");
  const std::string directory =
      first == std::string::npos || last == std::string::npos || last < first ? std::string() : name.substr(first, last - first + 1);
  p.pc.dos.change_directory(directory);
  name.clear();
  return Step::ShowAgain;
}

// "C:\WORK.OLD\", "D:\" or "WORK\": a folder, on a drive of its own or below the current
// folder, refused when it holds no file.
Step EnterTypedFolder(Program& p, std::string& name) {
  platform::Dos& dos = p.pc.dos;
  if (!dos.find_first(name + "*.*", 0).ok()) {
    BadName(p);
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

// A refused file takes the user back to the menu, on the text screen it was chosen from.
Step Load(Program& p, const std::string& name) {
  EnterGraphicsScreen(p);
  if (!ReadDrawingFile(p, name)) {
    p.pc.video.set_mode(platform::VideoMode::Text80x25);
    return Step::BackToMenu;
  }
  SetUpDrawingArea(p);
  return Step::Loaded;
}

Step ChooseOnce(Program& p) {
  std::string& name = p.doc.FileName;
  const PickResult picked = FilePicker(p, name);
  if (picked == PickResult::Cancelled) return Step::BackToMenu;
  if (picked == PickResult::Typed) {
    if (!TypeName(p, name)) return Step::BackToMenu;
    name = NormalisedName(name);
    if (const std::optional<std::string> doomed = DeleteRequest(name)) {
      name = *doomed;
      if (CheckFileName(p.pc, name) == NameCheck::Exists) {
        Delete(p, name);
        return Step::BackToMenu;
      }
    }
  }
  if (!name.empty() && name.front() == '[') return EnterTypedDirectory(p, name);
  if (const std::optional<std::string> folder = TypedFolder(name)) {
    name = *folder;
    return EnterTypedFolder(p, name);
  }
  name = WithExtension(name);
  if (CheckFileName(p.pc, name) == NameCheck::Exists) return Load(p, name);
  BadName(p);
  return Step::BackToMenu;
}

}  // namespace

bool ChooseDrawing(Program& p) {
  // Every change of drive or directory shows the picker again, without going deeper.
  for (;;) {
    const Step step = ChooseOnce(p);
    if (step != Step::ShowAgain) return step == Step::Loaded;
  }
}

}  // namespace kestrand::drawfile
