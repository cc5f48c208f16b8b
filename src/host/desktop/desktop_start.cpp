// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/desktop/desktop_start.h"

#include "base/quoted.h"
#include "host/desktop/xdg_folders.h"

namespace kestrand::host {

// Makes the folder, then enters it, with one error code for both steps: the working directory
// changes only after the making succeeded, and the message tells of whichever step failed. Without
// the desktop option nothing is touched.
bool EnterDesktopFolder(const Options& options, std::string& error) {
  if (!options.desktop) return true;
  const std::filesystem::path folder = DocumentsFolder(ProcessEnvironment()) / "Kestrand";
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (!failure) std::filesystem::current_path(folder, failure);
  if (failure) error = "cannot use the folder " + base::Quoted(folder.string()) + ": " + failure.message();
  return !failure;
}

}  // namespace kestrand::host
