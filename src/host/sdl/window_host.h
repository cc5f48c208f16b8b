#pragma once
#include "host/common/options.h"

namespace kestrand::host {

// Runs the program in an SDL window; returns the process exit status.
int RunWindow(const Options& options);

}  // namespace kestrand::host
