#include "config/keep_config.h"

#include <string>

#include "config/config_file.h"
#include "config/replace_file.h"

namespace kestrand {

platform::DosError WriteConfigFile(platform::Dos& dos, const PrinterCodes& codes) {
  return ReplaceFile(dos, std::string(kConfigFileName), FormatConfigFile(codes));
}

bool KeepConfiguration(ConfigStore& store, platform::Dos& dos, PrinterCodes codes, KeepChoice choice) {
  const bool written =
      choice == KeepChoice::Temporary || WriteConfigFile(dos, codes) == platform::DosError::None;
  ConfigAccess(store, dos, codes, ConfigMode::Set);
  return written;
}

}  // namespace kestrand
