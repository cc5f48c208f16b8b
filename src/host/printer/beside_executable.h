#pragma once
#include <filesystem>

namespace kestrand::host {

// A file beside the running executable, wherever it was started from (the current
// folder when the executable cannot be found).
std::filesystem::path BesideExecutable(const char* name);

}  // namespace kestrand::host
