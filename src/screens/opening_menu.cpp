// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/opening_menu.h"

#include <string>
#include <vector>

#include "drawfile/choose_drawing.h"
#include "config/setup_screen.h"
#include "screens/new_drawing_dialog.h"
#include "ui/frame.h"
#include "ui/menu_select.h"
#include "ui/terminal.h"
#include "machine/colours.h"

namespace kestrand {

namespace colour = machine::colour;
namespace {

// Runs the opening menu until a drawing is ready or the program is to be left. OpeningMenu draws
// the screen, gets an item from ChooseItem and hands over to the dialog, the file chooser or the
// setup screen. An item that ends without a drawing falls back into the loop, which redraws the
// whole screen because the item may have drawn over it. The result is false both after QUIT and
// when the host has a drawing waiting.
const std::vector<int16_t> kItemColumns = {16, 32, 48, 58};
const std::vector<std::string> kItems = {"New Drawing", "Load Drawing", "Set Up", "QUIT"};
// Same order as kItems, since ChooseItem returns the menu's index unchanged: QUIT is 3.
// kHostRequest is 4, one past the last item, so it cannot be mistaken for one.
enum : size_t { kNewDrawing, kLoadDrawing, kSetUp, kQuit, kHostRequest };
constexpr int kMenuRow = 3;
// Printer control register values: initialise asserted with the printer selected, then
// released.
constexpr uint8_t kPrinterInitialise = 8, kPrinterRelease = 12;

void DrawOpeningScreen(machine::Console& console) {
  console.set_colours(colour::kLightRed, colour::kBlack);
  console.clear_screen();
  DrawFrame(console, 1, 1, 79, 24);

  // The titles in rows 1 and 24 overwrite parts of the outer frame, so the frame has to be drawn
  // before them.
  console.set_colours(colour::kRed, colour::kLightGrey);
  console.print_at(1, 27, " Kestrand Drafting System ");
  console.print_at(8, 10, " New Drawing ");
  console.print_at(12, 10, " Load Drawing ");
  console.print_at(16, 10, " Set Up ");
  console.print_at(20, 10, " QUIT ");

  console.set_colours(colour::kBlue, colour::kLightGrey);
  console.print_at(24, 17, " Kestrand Drafting System, version 2.0 ");

  console.set_colours(colour::kCyan, colour::kBlack);
  console.print_at(8, 25, "- Specify the scale and start a new drawing.");
  console.print_at(12, 26, "- Recall or Delete a previously saved drawing.");
  console.print_at(16, 20, "- Configure KESTRAND drives, paths,print options, etc.");
  console.print_at(20, 18, "- Exit to DOS");
  DrawFrame(console, 14, 2, 64, 4);
}

// Esc does not leave the menu; a drawing the host gives does.
size_t ChooseItem(machine::Pc& pc, const HostRequests* requests) {
  machine::Console& console = pc.console;
  console.locate(kMenuRow, 1);
  console.set_colours(colour::kGreen, colour::kBlack);
  Terminal terminal = TerminalOf(pc);
  // Looks at the request afresh on each call, so one that arrives while the menu waits is noticed;
  // without a host the pointer is null and the answer is false.
  const auto drawing_given = [requests] { return requests && requests->open_drawing; };
  std::optional<size_t> choice;
  while (!choice) {
    // Tested before each round: when MenuSelect comes back empty, this tells a waiting drawing
    // from Esc, which just shows the menu again.
    if (drawing_given()) return kHostRequest;
    choice = MenuSelect(terminal, kItemColumns, kItems, drawing_given);
  }
  // Black on black blanks the menu box; the menu row stays above the dialog that follows.
  console.set_colours(colour::kBlack, colour::kBlack);
  DrawFrame(console, 14, 2, 64, 4);
  console.set_colours(colour::kGreen, colour::kBlack);
  return *choice;
}

void Quit(machine::Pc& pc, const QuitRestore& restore) {
  machine::Console& console = pc.console;
  if (restore.printer_used) {
    // The two values differ only in the bit worth 4, the initialise line, which is active low: 8
    // asserts it and 12 lets it go. In the other order the printer would be held in reset.
    pc.printer.control(kPrinterInitialise);
    pc.printer.control(kPrinterRelease);
  }
  console.set_colours(colour::kGreen, colour::kBlack);
  console.clear_screen();
  const std::string& start = restore.start_directory;
  if (!start.empty()) {
    // Both calls are needed: DOS keeps a current directory for each drive, and changing it does
    // not switch drives. The first character of the path is taken as the drive, hence the check
    // for an empty one.
    pc.dos.select_drive(start[0]);
    pc.dos.change_directory(start);
  }
  console.set_colours(colour::kLightGrey, colour::kBlack);
  console.clear_screen();
}

}  // namespace

bool OpeningMenu(machine::Pc& pc, Drawing& drawing, ConfigStore& config, const QuitRestore& restore,
                 const bool& metric_offered, const HostRequests* requests, const StartNotice* notice) {
  pc.video.set_mode(machine::VideoMode::Text80x25);
  pc.console.set_colours(colour::kGreen, colour::kBlack);
  pc.console.clear_screen();
  for (;;) {
    DrawOpeningScreen(pc.console);
    if (notice != nullptr) {
      ShowStartNotice(pc, *notice);
      // Cleared so that later rounds of the loop do not show the notice again.
      notice = nullptr;
      // The notice covers rows 9 to 15, among them the Load Drawing line, so the screen is drawn
      // anew.
      DrawOpeningScreen(pc.console);
    }
    switch (ChooseItem(pc, requests)) {
      case kNewDrawing:
        if (NewDrawingDialog(pc, drawing, metric_offered)) return true;
        break;
      case kLoadDrawing:
        if (drawfile::ChooseDrawing(pc, drawing)) return true;
        break;
      case kSetUp: SetupScreen(pc, config); break;
      case kQuit: Quit(pc, restore); return false;
      // Leaves without Quit, so neither printer nor folder is touched; the request itself stays in
      // place for the caller.
      case kHostRequest: return false;
    }
  }
}

}  // namespace kestrand
