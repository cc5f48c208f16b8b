// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/message.h"

#include "ui/key.h"
#include "ui/tones.h"

namespace kestrand {

// A single tone and a blocking Y/N read; AskYesNo neither sounds nor draws, so its caller puts the
// question up first.
void WarningTone(machine::Speaker& speaker) { Sound(speaker, tones::kWarning); }

bool AskYesNo(machine::Keyboard& keyboard) {
  for (;;) {
    const Key answer = WaitForKey(keyboard).upper_case();
    if (answer == Key::Character('Y')) return true;
    if (answer == Key::Character('N')) return false;
  }
}

}  // namespace kestrand
