// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "machine/pc.h"

namespace kestrand::drawfile {

// "/D": the named file goes to the host's trash where the host keeps one, else DOS deletes
// it. Callers have already refused read-only files.
machine::DosError DeleteDrawingFile(machine::Pc& pc, const std::string& name);

}  // namespace kestrand::drawfile
