// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/code_entry_field.h"

#include "config/code_entry.h"
#include "machine/colours.h"
#include "ui/key.h"
#include "ui/message.h"

namespace kestrand {

namespace colour = machine::colour;

// Runs the entry loop: each key goes through CodeEntryKey, and the effect it returns decides
// whether to sound the tone, redraw the field or finish. The entry's state lives only as long as
// this call.
std::string CodeEntry(machine::Pc& pc, int row) {
  CodeEntryState entry;
  machine::Console& console = pc.console;
  // The text cursor shows where the digits will appear.
  console.locate(row, kCodeEntryColumn);
  console.show_cursor(true);
  for (;;) {
    const Key key = WaitForKey(pc.keyboard);
    switch (CodeEntryKey(entry, key.code())) {
      case CodeEntryEffect::Done:
        console.show_cursor(false);
        return entry.codes;
      // CodeEntryKey has already removed the refused digits, so the echo has to follow the tone to
      // blank them on the screen.
      case CodeEntryEffect::Refused:
        WarningTone(pc.speaker);
        [[fallthrough]];
      case CodeEntryEffect::Echo:
        console.set_colours(colour::kLightRed, colour::kBlack);
        console.print_at(row, kCodeEntryColumn, CodeEntryEcho(entry));
        break;
      case CodeEntryEffect::Ignored:
        break;
    }
    console.locate(row, kCodeEntryColumn + int(entry.typed.size()));
  }
}

}  // namespace kestrand
