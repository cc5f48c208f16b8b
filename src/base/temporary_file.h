// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <functional>

#include "base/file_writer.h"

namespace kestrand::base {

// A file in the system's temporary folder, written and handed to use; removed afterwards
// either way.
bool WithTemporaryFile(const char* suffix, const FileWriter& write,
                       const std::function<bool(const std::filesystem::path&)>& use);

}  // namespace kestrand::base
