// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "host/cli/options.h"

namespace kestrand::host {

// Opens the window module (beside the executable or in ../lib/kestrand) and runs the program in its window;
// without the module, says so on standard error and returns 1.
int RunWindowFromModule(const Options& options);

}  // namespace kestrand::host
