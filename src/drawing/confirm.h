#pragma once
#include "platform/pc.h"

namespace kestrand {

// The "Changes not saved! OK to lose 'em? (Y/N)" question on row 25; true for Y. The
// caller restores the row.
bool ConfirmLoseChanges(platform::Pc& pc);

}  // namespace kestrand
