// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace kestrand::host {

// The drawing the page wants the program to start on (a file the system launched the
// installed page with, or one added from a link), already in drive C, by its DOS name;
// empty for the opening menu. Waits while the page is still copying a launched file in.
std::string PageFirstDrawing();

}  // namespace kestrand::host
