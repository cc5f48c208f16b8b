// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "machine/dos.h"

namespace kestrand::drawfile {

// The files of the current directory that match the mask and, with directories, its plain
// subdirectories as "[NAME]" and "[..]" below a root, sorted by character codes. unlisted,
// when given, counts from the same read the host folders, and the host files with the
// mask's extension in any case, that are not shown because no DOS name can be made of theirs.
std::vector<std::string> ListDirectory(machine::Dos& dos, const std::string& mask, bool with_directories,
                                       int* unlisted = nullptr);

// A root's full name is a drive, a colon and a backslash.
bool RootDirectory(const std::string& full_name);

}  // namespace kestrand::drawfile
