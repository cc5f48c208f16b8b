#pragma once
#include "config/printer_codes.h"
#include "platform/dos.h"

namespace kestrand {

// The codes kept for the whole run (`ConfigAccess`); empty until the first load.
class ConfigStore {
 public:
  // Fills the store when it is still empty: KESTRAND.CFG from the current directory when a
  // directory search finds it, the defaults otherwise; nothing is ever created by loading.
  // The codes stored.
  const PrinterCodes& load_once(platform::Dos& dos);
  const PrinterCodes& codes() const { return codes_; }
  // Replaces the stored codes; the file is not touched.
  void set(const PrinterCodes& codes) { codes_ = codes; }

 private:
  PrinterCodes codes_;
};

// The codes the file in the current directory holds, or the defaults when there is none
// or it cannot be read.
PrinterCodes ReadConfigFile(platform::Dos& dos);

}  // namespace kestrand
