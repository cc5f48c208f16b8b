// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "machine/pc.h"

namespace kestrand {

// The "Changes not saved! OK to lose 'em? (Y/N)" question on row 25; true for Y. The
// caller restores the row.
bool ConfirmLoseChanges(machine::Pc& pc);

}  // namespace kestrand
