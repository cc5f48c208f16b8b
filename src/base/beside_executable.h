// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>

namespace kestrand::base {

// A module of the running executable, wherever it was started from: beside it (a build
// folder), else in the library folder of its prefix (an install: lib/kestrand, or under the
// distribution's lib/<triplet>); the current folder when the executable cannot be found.
std::filesystem::path BesideExecutable(const char* name);

}  // namespace kestrand::base
