#include "config/config_access.h"

#include <array>
#include <string>

#include "config/config_file.h"

namespace kestrand {
namespace {

constexpr size_t kReadChunk = 512;

bool ConfigFileFound(platform::Dos& dos) { return dos.find_first(std::string(kConfigFileName), 0).ok(); }

}  // namespace

PrinterCodes ReadConfigFile(platform::Dos& dos) {
  if (!ConfigFileFound(dos)) return DefaultPrinterCodes();
  const auto opened = dos.open(std::string(kConfigFileName), platform::OpenMode::Read);
  if (!opened.ok()) return DefaultPrinterCodes();
  std::string bytes;
  std::array<char, kReadChunk> chunk;
  while (!ConfigFileComplete(bytes)) {
    const auto got = dos.read(opened.value, chunk.data(), chunk.size());
    bytes.append(chunk.data(), got.value);
    // What was read before a fault still counts; the rest falls back to the defaults.
    if (!got.ok() || got.value < chunk.size()) break;
  }
  dos.close(opened.value);
  return ParseConfigFile(bytes);
}

const PrinterCodes& ConfigStore::load_once(platform::Dos& dos) {
  if (codes_.SpacingCodes.empty()) codes_ = ReadConfigFile(dos);
  return codes_;
}

}  // namespace kestrand
