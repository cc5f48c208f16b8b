/*
 * Asks on the status row and hands the answer straight back.
 */
#include "drawing/confirm.h"

#include "ui/status_row.h"

namespace kestrand {

bool ConfirmLoseChanges(platform::Pc& pc) {
  return StatusRow(pc).question("Changes not saved! OK to lose 'em? (Y/N)");
}

}  // namespace kestrand
