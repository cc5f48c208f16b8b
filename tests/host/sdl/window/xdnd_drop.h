// SPDX-License-Identifier: GPL-3.0-or-later
// Files dropped on a window as a file manager drops them: the XDND protocol's source side,
// through libX11 loaded at run time.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace kestrand::testing {

// Drags the files (as a text/uri-list) over the window at the screen point (x, y) and
// drops them; true once the window has taken them and said it has finished.
bool DropFiles(const std::string& display, unsigned long window, int x, int y,
               const std::vector<std::filesystem::path>& files);

}  // namespace kestrand::testing
