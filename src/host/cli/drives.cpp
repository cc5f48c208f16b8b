// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/cli/drives.h"

#include "base/quoted.h"

#include <algorithm>
#include <unistd.h>

#include <filesystem>

namespace kestrand::host {

namespace {

// Why the folder cannot serve as a drive; empty when it can. The program lists and
// reads its drives, so a folder it may not read or search is refused at once.
std::string FolderProblem(const std::string& folder) {
  std::error_code failure;
  const auto status = std::filesystem::status(folder, failure);
  if (!std::filesystem::exists(status)) return "does not exist";
  if (!std::filesystem::is_directory(status)) return "is a file, not a folder";
  if (access(folder.c_str(), R_OK | X_OK) != 0) return "cannot be read or searched";
  return {};
}

}  // namespace

bool MapDrives(const Options& options, machine::Dos& dos, std::string& error) {
  auto drives = options.drives;
  const auto is_c = [](const auto& drive) { return drive.first == 'C'; };
  if (std::none_of(drives.begin(), drives.end(), is_c)) {
    drives.emplace_back('C', std::filesystem::current_path().string());
  }
  std::stable_partition(drives.begin(), drives.end(), is_c);
  for (const auto& [letter, folder] : drives) {
    if (const std::string problem = FolderProblem(folder); !problem.empty()) {
      error = std::string("drive ") + letter + ": " + base::Quoted(folder) + " " + problem;
      return false;
    }
    dos.map_drive(letter, std::filesystem::absolute(folder));
  }
  return true;
}

}  // namespace kestrand::host
