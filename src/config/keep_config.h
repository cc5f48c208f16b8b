// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

#include "config/config_access.h"

namespace kestrand {

enum class KeepChoice { Temporary, Permanent };

// The set-up screen's line when "Permanent" could not write the file.
inline constexpr std::string_view kConfigNotWritten =
    "KESTRAND.CFG could not be written: kept for this run only.";

// Writes KESTRAND.CFG in the folder (empty: the current directory); an earlier file
// survives any failure.
machine::DosError WriteConfigFile(machine::Dos& dos, const PrinterCodes& codes, const std::string& folder = {});

// The set-up screen's decision; the file goes to the store's folder. The store takes the codes either way, so a failed write
// still leaves them in force for this run; false tells the screen the file was not written.
bool KeepConfiguration(ConfigStore& store, machine::Dos& dos, PrinterCodes codes, KeepChoice choice);

}  // namespace kestrand
