// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "drawing/drawing_state.h"
#include "machine/dos.h"

namespace kestrand::drawfile {

// The full DOS folder a path names its file in ("C:\SUB\"), taken against the current
// drive and directories as they are now, so that it names the same folder whichever
// directory is current later.
std::string FolderOf(const machine::Dos& dos, const std::string& path);

// Where the document's file is: its folder and its name proper.
std::string DocumentPath(const Document& doc);

}  // namespace kestrand::drawfile
