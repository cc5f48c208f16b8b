// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "host/cli/options.h"

namespace kestrand::host {

// Converts, prints or makes a thumbnail of the drawings the options name, all in this
// process; 0 when every one was done, 1 when any failed (each named on standard error).
int RunWithoutScreen(const Options& options);

}  // namespace kestrand::host
