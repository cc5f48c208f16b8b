#pragma once
#include <optional>
#include <string>

#include "drawing/drawing_state.h"
#include "platform/pc.h"

namespace kestrand::drawfile {

// Writes the drawing as a normal drawing file under the first free name of RESCUE01.KTR
// to RESCUE99.KTR in the current folder of drive C, for when the program is ended from
// outside with changes unsaved. The DOS path written; nothing when no name is free or the
// file could not be written (nothing is left behind then).
std::optional<std::string> WriteRescueCopy(platform::Pc& pc, const Scale& scale);

}  // namespace kestrand::drawfile
