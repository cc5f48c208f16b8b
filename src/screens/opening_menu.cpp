#include "screens/opening_menu.h"

#include <string>
#include <vector>

#include "drawfile/choose_drawing.h"
#include "config/setup_screen.h"
#include "screens/new_drawing_dialog.h"
#include "ui/frame.h"
#include "ui/menu_select.h"
#include "platform/colours.h"

namespace kestrand {

namespace colour = platform::colour;
namespace {

const std::vector<int16_t> kItemColumns = {16, 32, 48, 58};
const std::vector<std::string> kItems = {"New Drawing", "Load Drawing", "Set Up", "QUIT"};
constexpr int kMenuRow = 3;
// Printer control register values: initialise asserted with the printer selected, then
// released.
constexpr uint8_t kPrinterInitialise = 8, kPrinterRelease = 12;

void DrawOpeningScreen(Program& p) {
  platform::Console& console = p.pc.console;
  console.set_colours(colour::kLightRed, colour::kBlack);
  console.clear_screen();
  DrawFrame(console, 1, 1, 79, 24);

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

std::string ChooseItem(Program& p) {
  platform::Console& console = p.pc.console;
  console.locate(kMenuRow, 1);
  console.set_colours(colour::kGreen, colour::kBlack);
  Terminal terminal = p.terminal();
  std::string choice;
  while (choice.empty()) choice = MenuSelect(terminal, kItemColumns, kItems);
  // Black on black blanks the menu box; the menu row stays above the dialog that follows.
  console.set_colours(colour::kBlack, colour::kBlack);
  DrawFrame(console, 14, 2, 64, 4);
  console.set_colours(colour::kGreen, colour::kBlack);
  return choice;
}

void Quit(Program& p, const std::string& StartDirectory) {
  platform::Console& console = p.pc.console;
  if (p.PrinterUsed) {
    p.pc.printer.control(kPrinterInitialise);
    p.pc.printer.control(kPrinterRelease);
  }
  console.set_colours(colour::kGreen, colour::kBlack);
  console.clear_screen();
  if (!StartDirectory.empty()) {
    p.pc.dos.select_drive(StartDirectory[0]);
    p.pc.dos.change_directory(StartDirectory);
  }
  console.set_colours(colour::kLightGrey, colour::kBlack);
  console.clear_screen();
}

}  // namespace

bool OpeningMenu(Program& p, const std::string& StartDirectory) {
  p.pc.video.set_mode(platform::VideoMode::Text80x25);
  p.pc.console.set_colours(colour::kGreen, colour::kBlack);
  p.pc.console.clear_screen();
  for (;;) {
    DrawOpeningScreen(p);
    const std::string choice = ChooseItem(p);
    if (choice == kItems[0]) {
      if (NewDrawingDialog(p)) return true;
    } else if (choice == kItems[1]) {
      if (drawfile::ChooseDrawing(p)) return true;
    } else if (choice == kItems[2]) {
      SetupScreen(p.pc, p.config);
    } else if (choice == kItems[3]) {
      Quit(p, StartDirectory);
      return false;
    }
  }
}

}  // namespace kestrand
