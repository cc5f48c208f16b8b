// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include "drawing/drawing_state.h"
#include "machine/pc.h"

namespace kestrand {

// F1: the help page on display page 1 until a key is pressed; drawn only when the page
// does not hold it yet: `help_page_drawn` is the unit of the drawing it was composed for,
// since a metric drawing's page also gives the moves in its units.
void ShowHelp(machine::Pc& pc, std::optional<Unit>& help_page_drawn, Unit unit);
void DrawHelpPage(machine::Console& console, Unit unit);

}  // namespace kestrand
