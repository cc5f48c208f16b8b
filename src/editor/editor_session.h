// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include "config/config_access.h"
#include "drawing/drawing.h"
#include "drawing/host_requests.h"
#include "machine/pc.h"

namespace kestrand {

// What the editor works with: the machine, the drawing, and what the run keeps beside
// them: the printer codes to print with and whether the printer was used, for QUIT.
struct EditorSession {
  machine::Pc& pc;
  Drawing& drawing;
  const ConfigStore& config;
  bool& PrinterUsed;
  // Display page 1 still holds the help page from an earlier F1 (`HelpPageDrawn`), composed
  // for a drawing in this unit. Every editing starts after a mode set, which wipes it.
  std::optional<Unit> help_page_drawn = std::nullopt;
  // What the host asks of the editor between commands; none without a host that asks.
  HostRequests* requests = nullptr;
};

}  // namespace kestrand
