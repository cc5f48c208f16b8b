// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "machine/pc.h"

namespace kestrand {

// Reads printer codes typed as decimal bytes and commas, echoed at the row from column
// 56 in light red. The bytes typed, or empty to leave the value as it is (Enter at once,
// a lone 0, or Esc). A 13 or a 26 is refused with the short tone: KESTRAND.CFG cannot
// hold them.
std::string CodeEntry(machine::Pc& pc, int row);

}  // namespace kestrand
