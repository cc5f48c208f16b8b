// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <utility>

#include "config/printer_codes.h"
#include "machine/dos.h"

namespace kestrand {

// The codes kept for the whole run (`ConfigAccess`); empty until the first load.
class ConfigStore {
 public:
  // Fills the store when it is still empty: KESTRAND.CFG from the store's folder when a
  // directory search finds it, the defaults otherwise; nothing is ever created by loading.
  // The codes stored.
  const PrinterCodes& load_once(machine::Dos& dos);
  const PrinterCodes& codes() const { return codes_; }
  // Replaces the stored codes; the file is not touched.
  void set(const PrinterCodes& codes) { codes_ = codes; }

  // The DOS folder KESTRAND.CFG is read from and written to: the one the program started
  // in, where the next start looks, wherever the user has walked since. Empty for the
  // current directory.
  const std::string& folder() const { return folder_; }
  void set_folder(std::string folder) { folder_ = std::move(folder); }

 private:
  PrinterCodes codes_;
  std::string folder_;
};

// The DOS path of KESTRAND.CFG in a folder (empty: the current directory).
std::string ConfigFilePath(const std::string& folder);

// The codes the file in the folder holds, or the defaults when there is none or it cannot
// be read. Only the start of the file is read, as much as three lines of codes can fill.
PrinterCodes ReadConfigFile(machine::Dos& dos, const std::string& folder = {});

}  // namespace kestrand
