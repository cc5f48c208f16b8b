#pragma once
#include "platform/keyboard.h"
#include "platform/speaker.h"

namespace kestrand {

// The tone before every warning and question: 2000 Hz for one clock tick.
void WarningTone(platform::Speaker& speaker);
// Waits for Y or N in either case, ignoring every other key; true for Y.
bool AskYesNo(platform::Keyboard& keyboard);

}  // namespace kestrand
