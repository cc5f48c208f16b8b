#include "drawing/confirm.h"

#include <string>

#include "drawing/status_line.h"
#include "platform/colours.h"
#include "ui/message.h"

namespace kestrand {

namespace colour = platform::colour;

bool ConfirmLoseChanges(Program& p) {
  WarningTone(p.pc.speaker);
  platform::Console& console = p.pc.console;
  console.set_colours(colour::kLightRed, colour::kBlack);
  console.locate(kStatusRow, 1);
  const std::string margin(20, ' ');
  console.print(margin + "Changes not saved! OK to lose 'em? (Y/N)" + margin);
  return AskYesNo(p.pc.keyboard);
}

}  // namespace kestrand
