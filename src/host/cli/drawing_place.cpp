// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/cli/drawing_place.h"

#include "base/quoted.h"
#include "machine/dos_names.h"

namespace kestrand::host {

namespace fs = std::filesystem;

namespace {

// The DOS name of each component, or the first one DOS cannot hold.
std::optional<std::string> DosFolder(const fs::path& relative, std::string& refused) {
  std::string folder;
  for (const fs::path& part : relative) {
    const auto name = machine::dos_names::from_host(part.string());
    if (!name) {
      refused = part.string();
      return std::nullopt;
    }
    folder += "\\" + *name;
  }
  return folder.empty() ? std::string("\\") : folder;
}

}  // namespace

std::optional<DrawingPlace> PlaceDrawing(const fs::path& file, const std::optional<fs::path>& given_c,
                                         std::string& error) {
  std::error_code failure;
  const fs::path absolute = fs::weakly_canonical(fs::absolute(file, failure), failure);
  const std::string base = absolute.filename().string();
  const auto name = machine::dos_names::from_host(base);
  if (failure || !name) {
    error = "DOS cannot hold the name " + base::Quoted(base) +
            " (at most 8 characters, a dot and 3 more, without blanks); copy it under a shorter name";
    return std::nullopt;
  }
  // Refused before drive C goes to its folder: a link to /dev/zero would make that /dev.
  if (const auto kind = fs::status(absolute, failure).type(); kind != fs::file_type::not_found &&
                                                               kind != fs::file_type::regular) {
    error = base::Quoted(file.string()) + (kind == fs::file_type::directory ? " is a folder" : " is not a regular file");
    return std::nullopt;
  }
  if (!given_c) return DrawingPlace{absolute.parent_path(), "\\", *name};
  const fs::path drive = fs::weakly_canonical(fs::absolute(*given_c, failure), failure);
  const fs::path relative = absolute.parent_path().lexically_relative(drive);
  if (failure || relative.empty() || *relative.begin() == "..") {
    error = base::Quoted(file.string()) + " is not on drive C: " + base::Quoted(given_c->string());
    return std::nullopt;
  }
  std::string refused;
  const auto folder = DosFolder(relative == "." ? fs::path() : relative, refused);
  if (!folder) {
    error = "DOS cannot hold the folder name " + base::Quoted(refused) + " on the way to " + base::Quoted(file.string());
    return std::nullopt;
  }
  return DrawingPlace{{}, *folder, *name};
}

}  // namespace kestrand::host
