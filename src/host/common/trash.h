#pragma once
#include <filesystem>

#include "platform/discard.h"

namespace kestrand::host {

// Moves a file into the freedesktop.org trash folder (files/ and info/ with its
// .trashinfo, under a name not yet taken there); false, leaving the file where it was,
// when the trash is on another file system or cannot take it.
bool MoveToTrash(const std::filesystem::path& file, const std::filesystem::path& trash);

// The trash of the user's desktop ($XDG_DATA_HOME/Trash), for the PC's deletes.
platform::Discard DesktopTrash();

}  // namespace kestrand::host
