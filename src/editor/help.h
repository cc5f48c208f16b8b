#pragma once
#include "platform/pc.h"

namespace kestrand {

// F1: the help page on display page 1 until a key is pressed; drawn only when the page
// does not hold it yet.
void ShowHelp(platform::Pc& pc, bool& help_page_drawn);
void DrawHelpPage(platform::Console& console);

}  // namespace kestrand
