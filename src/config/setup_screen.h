// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

#include "config/config_access.h"
#include "machine/pc.h"

namespace kestrand {

inline constexpr std::string_view kSetupWarning = " Read KESTRAND.DOC before messing with this! ";

// The printer codes shown, edited, and kept for this run or written to KESTRAND.CFG,
// below the opening screen's top rows. Returns to the opening menu, which redraws.
void SetupScreen(machine::Pc& pc, ConfigStore& store);

}  // namespace kestrand
