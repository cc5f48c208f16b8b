// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace kestrand::machine {

// The DOS name of each of a folder's host names, one for each, as a VFAT file system and
// PC emulators give them: a name already spelt as DOS spells it keeps it; of the names
// DOS can hold but for their case, the first in byte order takes the plain name; every
// other name (those that lost to one alike but for case, those DOS cannot hold) gets a
// short name with "~1", "~2", ... in the byte order of the host names. The numbers come
// from the sorted names alone, so they are the same from run to run while the folder's
// names stay. Nothing for a name that leaves no short name (only blanks and dots).
std::vector<std::optional<std::string>> AssignDosNames(const std::vector<std::string>& host_names);

}  // namespace kestrand::machine
