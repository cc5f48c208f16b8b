// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace kestrand::host {

// What the window's title says: the drawing, a star while it has unsaved changes, then
// the program ("ROOM.KTR * - Kestrand"); "Kestrand" alone with no drawing open. A notice
// (a print or screenshot just written, say) takes the title while it shows:
// "Kestrand: printed to ...".
std::string WindowTitle(std::string_view drawing, bool unsaved, std::string_view notice = {});

}  // namespace kestrand::host
