// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "host/cli/options.h"

namespace kestrand::host {

// Runs the program in an SDL window; returns the process exit status.
int RunWindow(const Options& options);

// The window built as a module beside the executable, and the C name of its entry point
// (`kestrand_window_main`, taking the options and returning the exit status).
inline constexpr char kWindowModule[] = "kestrand-window.so";
inline constexpr char kWindowEntry[] = "kestrand_window_main";
using WindowEntry = int (*)(const Options*);

}  // namespace kestrand::host
