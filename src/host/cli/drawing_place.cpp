// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/cli/drawing_place.h"

#include "base/quoted.h"
#include "machine/dos.h"
#include "machine/dos_names.h"

namespace kestrand::host {

namespace fs = std::filesystem;

std::optional<DrawingPlace> PlaceDrawing(const fs::path& file, const std::optional<fs::path>& given_c,
                                         std::string& error) {
  std::error_code failure;
  const fs::path absolute = fs::weakly_canonical(fs::absolute(file, failure), failure);
  const std::string base = absolute.filename().string();
  if (failure || base.empty()) {
    error = "cannot find " + base::Quoted(file.string());
    return std::nullopt;
  }
  // Refused before drive C goes to its folder: a link to /dev/zero would make that /dev.
  // A missing file is no failure here: its status says so.
  std::error_code unknown;
  if (const auto kind = fs::status(absolute, unknown).type(); kind != fs::file_type::not_found &&
                                                               kind != fs::file_type::regular) {
    error = base::Quoted(file.string()) + (kind == fs::file_type::directory ? " is a folder" : " is not a regular file");
    return std::nullopt;
  }
  const fs::path drive = given_c ? fs::weakly_canonical(fs::absolute(*given_c, failure), failure) : absolute.parent_path();
  const fs::path relative = absolute.parent_path().lexically_relative(drive);
  if (given_c && (failure || relative.empty() || *relative.begin() == "..")) {
    error = base::Quoted(file.string()) + " is not on drive C: " + base::Quoted(given_c->string());
    return std::nullopt;
  }
  // The names DOS shows on the way, as the program's own listings give them out.
  machine::Dos dos;
  dos.map_drive('C', drive);
  std::string folder = "\\";
  for (const fs::path& part : relative == "." ? fs::path() : relative) {
    const auto name = dos.dos_name_of("C:" + folder, part.string());
    if (!name) {
      error = "DOS shows no name for the folder " + base::Quoted(part.string()) + " on the way to " +
              base::Quoted(file.string());
      return std::nullopt;
    }
    folder += *name + "\\";
  }
  auto name = dos.dos_name_of("C:" + folder, base);
  if (!name) {
    // Not there: the program refuses the name on its screen, as Load Drawing refuses a
    // missing file, but only a name that reaches no other file.
    name = machine::dos_names::from_host(base);
    if (!name || dos.attributes("C:" + folder + *name).ok()) {
      error = "there is no file " + base::Quoted(file.string());
      return std::nullopt;
    }
  }
  if (folder.size() > 1) folder.pop_back();
  return DrawingPlace{given_c ? fs::path() : drive, folder, *name};
}

}  // namespace kestrand::host
