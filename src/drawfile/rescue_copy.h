// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

#include "drawing/drawing_state.h"
#include "machine/pc.h"

namespace kestrand::drawfile {

// Writes the drawing as a normal drawing file, for when the program is ended from outside
// with changes unsaved, under the first name of RESCUE01.KTR to RESCUE99.KTR that nothing
// on the host holds, taken so that two programs ending together never share one. It goes
// to the current folder of drive C; failing that, to the root of drive C; failing that, to
// the `rescue` folder of the program's state folder outside the drives. The host file
// written; nothing when all three failed (nothing is left behind then).
std::optional<std::string> WriteRescueCopy(machine::Pc& pc, const Scale& scale);

}  // namespace kestrand::drawfile
