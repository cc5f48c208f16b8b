#pragma once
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
};

// Loading reads KESTRAND.CFG from the current directory when a directory search finds it,
// and takes the defaults otherwise; nothing is ever created by loading.
void ConfigAccess(ConfigStore& store, platform::Dos& dos, PrinterCodes& codes, ConfigMode mode);

// The codes the file in the current directory holds, or the defaults when there is none
// or it cannot be read.
PrinterCodes ReadConfigFile(platform::Dos& dos);

}  // namespace kestrand
