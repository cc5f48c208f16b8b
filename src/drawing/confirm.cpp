// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/confirm.h"

#include "ui/status_line.h"

namespace kestrand {

bool ConfirmLoseChanges(machine::Pc& pc) {
  // The answer is only returned; neither the drawing nor its saved flag changes here.
  return StatusLine(pc).question("Changes not saved! OK to lose 'em? (Y/N)");
}

}  // namespace kestrand
