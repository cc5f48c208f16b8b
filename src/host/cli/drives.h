// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "host/cli/options.h"
#include "machine/dos.h"

namespace kestrand::host {

// Maps the drives of the options, C being the current folder unless it is given; C
// is mapped first so that it is the current drive. False, with a message, when a
// folder does not exist, is a file, or cannot be read or searched.
bool MapDrives(const Options& options, machine::Dos& dos, std::string& error);

}  // namespace kestrand::host
