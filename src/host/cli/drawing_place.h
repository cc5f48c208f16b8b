// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace kestrand::host {

// Where a drawing named on the host's command line lies under DOS.
struct DrawingPlace {
  std::filesystem::path drive_c;  // the folder drive C must be; empty when a given C holds it
  std::string folder;             // the DOS folder on C, "\SUB" or "\"
  std::string name;               // its DOS name, upper case: a short name for a long one
};

// The place of file: on the drive C given (when given and holding it), else in its own
// folder as drive C, under the names the program's listings show. Nothing, with a message,
// for a file that is not there and whose name DOS could not take as it stands, for
// something there that is not a regular file (a folder, a device, a FIFO), or for a file
// outside a given drive C.
std::optional<DrawingPlace> PlaceDrawing(const std::filesystem::path& file,
                                         const std::optional<std::filesystem::path>& given_c, std::string& error);

}  // namespace kestrand::host
