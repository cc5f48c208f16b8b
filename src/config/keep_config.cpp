// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/keep_config.h"

#include <span>
#include <string>

#include "config/config_file.h"

namespace kestrand {

// Saves the codes to the file when asked to, and puts them in the store whether or not the save
// worked.
machine::DosError WriteConfigFile(machine::Dos& dos, const PrinterCodes& codes, const std::string& folder) {
  const std::string bytes = FormatConfigFile(codes);
  return dos.save_file(ConfigFilePath(folder),
                       std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

bool KeepConfiguration(ConfigStore& store, machine::Dos& dos, PrinterCodes codes, KeepChoice choice) {
  // Temporary skips the write and counts as success, so false means only a failed save.
  const bool written =
      choice == KeepChoice::Temporary || WriteConfigFile(dos, codes, store.folder()) == machine::DosError::None;
  store.set(codes);
  return written;
}

}  // namespace kestrand
