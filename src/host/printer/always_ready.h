// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "machine/printer.h"

namespace kestrand::host {

// The status lines of a device that is never busy and never out of paper; what it
// cannot do shows when the bytes or the job reach it.
constexpr machine::PrinterStatus kAlwaysReady{.busy = false, .paper_out = false, .selected = true, .error = false};

}  // namespace kestrand::host
