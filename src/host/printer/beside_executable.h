#pragma once
#include <filesystem>

namespace kestrand::host {

// A module of the running executable, wherever it was started from: beside it (a build
// folder), else in ../lib/kestrand (an install); the current folder when the executable
// cannot be found.
std::filesystem::path BesideExecutable(const char* name);

}  // namespace kestrand::host
