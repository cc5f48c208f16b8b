// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <functional>

namespace kestrand::machine {

// Where a file the user deletes goes. A host may hand it to the desktop's trash, so that a
// slip can be undone; true when it took the file. Without one, or when it declines, the
// file is deleted as DOS deletes it.
using Discard = std::function<bool(const std::filesystem::path& host_file)>;

}  // namespace kestrand::machine
