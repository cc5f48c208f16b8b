#pragma once
#include <string>

#include "config/printer_codes.h"
#include "platform/dos.h"

namespace kestrand {

enum class ConfigMode {
  Get,         // copy the stored codes out
  LoadAndGet,  // fill the store first if it is still empty, then copy out
  Set,         // replace the stored codes; the file is not touched
};

// The codes kept for the whole run; empty until the first load.
struct ConfigStore {
  PrinterCodes codes;
  // The DOS folder KESTRAND.CFG is read from and written to: the one the program started
  // in, where the next start looks, wherever the user has walked since. Empty for the
  // current directory.
  std::string folder;
};

// Loading reads KESTRAND.CFG from the store's folder when a directory search finds it,
// and takes the defaults otherwise; nothing is ever created by loading.
void ConfigAccess(ConfigStore& store, platform::Dos& dos, PrinterCodes& codes, ConfigMode mode);

// The DOS path of KESTRAND.CFG in a folder (empty: the current directory).
std::string ConfigFilePath(const std::string& folder);

// The codes the file in the folder holds, or the defaults when there is none or it cannot
// be read. Only the start of the file is read, as much as three lines of codes can fill.
PrinterCodes ReadConfigFile(platform::Dos& dos, const std::string& folder = {});

}  // namespace kestrand
