// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/config_access.h"

#include <array>
#include <string>

#include "config/config_file.h"

namespace kestrand {
namespace {

// Finds, reads and parses the configuration file and keeps the result in the store. Bytes are
// gathered in chunks until three lines or the end mark are in, the limit is reached or the file
// ends, and the parser then supplies a default for whatever is missing.
constexpr size_t kReadChunk = 512;

}  // namespace

std::string ConfigFilePath(const std::string& folder) {
  if (folder.empty()) return std::string(kConfigFileName);
  return folder + (folder.back() == '\\' ? "" : "\\") + std::string(kConfigFileName);
}

PrinterCodes ReadConfigFile(machine::Dos& dos, const std::string& folder) {
  const std::string path = ConfigFilePath(folder);
  if (!dos.find_first(path, 0).ok()) return DefaultPrinterCodes();
  const auto opened = dos.open(path, machine::OpenMode::Read);
  if (!opened.ok()) return DefaultPrinterCodes();
  std::string bytes;
  std::array<char, kReadChunk> chunk;
  while (!ConfigFileComplete(bytes) && bytes.size() < kConfigReadLimit) {
    const auto got = dos.read(opened.value, chunk.data(), chunk.size());
    bytes.append(chunk.data(), got.value);
    // What was read before a fault still counts; the rest falls back to the defaults.
    if (!got.ok() || got.value < chunk.size()) break;
  }
  dos.close(opened.value);
  return ParseConfigFile(bytes);
}

const PrinterCodes& ConfigStore::load_once(machine::Dos& dos) {
  // Empty spacing codes mark a store not yet loaded; neither the parser nor the defaults leave
  // them empty, so one load is enough.
  if (codes_.SpacingCodes.empty()) codes_ = ReadConfigFile(dos, folder_);
  return codes_;
}

}  // namespace kestrand
