// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "machine/keyboard.h"
#include "machine/speaker.h"

namespace kestrand {

// The tone before every warning and question: 2000 Hz for one clock tick.
void WarningTone(machine::Speaker& speaker);
// Waits for Y or N in either case, ignoring every other key; true for Y.
bool AskYesNo(machine::Keyboard& keyboard);

}  // namespace kestrand
