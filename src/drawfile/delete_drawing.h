#pragma once
#include <string>

#include "platform/pc.h"

namespace kestrand::drawfile {

// "/D": the named file goes to the host's trash where the host keeps one, else DOS deletes
// it. Callers have already refused read-only files.
platform::DosError DeleteDrawingFile(platform::Pc& pc, const std::string& name);

}  // namespace kestrand::drawfile
