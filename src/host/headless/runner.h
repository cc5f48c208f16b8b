// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "host/cli/options.h"

namespace kestrand::host {

// Runs the program against a script on a virtual clock; returns the exit status
// (0 done, 1 unreadable script, unusable drive folder or unwritable output, 2 bad script
// line, 3 stalled: still running after 24 virtual hours).
int RunHeadless(const Options& options);

}  // namespace kestrand::host
