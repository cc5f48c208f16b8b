/*
 * Hands the folders chosen on the command line to the emulated DOS, adding the current folder as C
 * when no C was given.
 */
#include "host/common/drives.h"

#include <algorithm>
#include <filesystem>

namespace kestrand::host {

bool MapDrives(const Options& options, platform::Dos& dos, std::string& error) {
  auto drives = options.drives;
  const auto is_c = [](const auto& drive) { return drive.first == 'C'; };
  if (std::none_of(drives.begin(), drives.end(), is_c)) {
    drives.emplace_back('C', std::filesystem::current_path().string());
  }
  // C is mapped first and the rest keep their order, so D, C, E becomes C, D, E.
  std::stable_partition(drives.begin(), drives.end(), is_c);
  for (const auto& [letter, folder] : drives) {
    std::error_code failure;
    if (!std::filesystem::is_directory(folder, failure)) {
      error = std::string("drive ") + letter + ": folder \"" + folder + "\" does not exist";
      return false;
    }
    dos.map_drive(letter, std::filesystem::absolute(folder));
  }
  return true;
}

}  // namespace kestrand::host
