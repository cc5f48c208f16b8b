// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <ostream>

#include "host/cli/options.h"

namespace kestrand::host {

// Sends each drawing's print, as F10 then P sends it, to the printer of the options, one
// after the other in the order given; the number that failed, each named on err.
size_t PrintDrawings(const Options& options, std::ostream& err);

}  // namespace kestrand::host
