#include "drawing/confirm.h"

#include <string>

#include "drawing/status_line.h"
#include "platform/colours.h"
#include "ui/message.h"

namespace kestrand {

namespace colour = platform::colour;

bool ConfirmLoseChanges(platform::Pc& pc) {
  WarningTone(pc.speaker);
  platform::Console& console = pc.console;
  console.set_colours(colour::kLightRed, colour::kBlack);
  console.locate(kStatusRow, 1);
  const std::string margin(20, ' ');
  console.print(margin + "Changes not saved! OK to lose 'em? (Y/N)" + margin);
  return AskYesNo(pc.keyboard);
}

}  // namespace kestrand
