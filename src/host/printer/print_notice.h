// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "machine/printer.h"

namespace kestrand::host {

// Told where a finished print went: a full path (or several, for pages of their own), or
// the print queue, so a user who never sees a terminal can still find it.
using PrintNotice = std::function<void(const std::string& where)>;

// The path in full, or as given when the current folder cannot be read.
std::string FullPath(const std::filesystem::path& path);

// A device that keeps no names of its own told about after each job it took bytes of.
std::unique_ptr<machine::Printer> TellingAfterEachJob(std::unique_ptr<machine::Printer> device,
                                                       std::string where, PrintNotice told);

}  // namespace kestrand::host
