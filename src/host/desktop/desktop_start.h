// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "host/cli/options.h"

namespace kestrand::host {

// A start from the desktop entry (--desktop) works in the Kestrand folder of the user's
// documents, made if missing: drive C unless given, and where prints and screenshots go,
// never the folder the launcher happened to start in. False, with a message, when the
// folder cannot be made or entered.
bool EnterDesktopFolder(const Options& options, std::string& error);

}  // namespace kestrand::host
