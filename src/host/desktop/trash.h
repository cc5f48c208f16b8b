// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "machine/discard.h"

namespace kestrand::host {

// A path as a URI spells it (a .trashinfo's Path=, a file: URI): bytes outside the
// unreserved set and '/' percent-encoded.
std::string PercentEncodedPath(const std::string& path);

// Moves a file into the freedesktop.org trash folder (files/ and info/ with its
// .trashinfo, under a name not yet taken there); false, leaving the file where it was,
// when the trash is on another file system or cannot take it.
bool MoveToTrash(const std::filesystem::path& file, const std::filesystem::path& trash);

// The home trash, or where it cannot take the file (another file system, no permission)
// the trash of the file's own file system by the freedesktop.org rules; the trash used.
std::optional<std::filesystem::path> MoveToSomeTrash(const std::filesystem::path& file,
                                                     const std::filesystem::path& home_trash);

// The trash of the user's desktop ($XDG_DATA_HOME/Trash, or the file system's), for the
// PC's deletes; where no trash can take the file, a line on err says it is deleted for good.
machine::Discard DesktopTrash(std::ostream& err);

}  // namespace kestrand::host
