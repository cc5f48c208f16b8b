// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "config/config_access.h"
#include "drawing/drawing.h"
#include "drawing/host_requests.h"
#include "machine/pc.h"
#include "screens/start_notice.h"

namespace kestrand {

// What QUIT puts back the way the program found it: the printer, when it was used
// (`PrinterUsed`), and the folder the program started in (`StartDirectory`).
struct QuitRestore {
  bool printer_used = false;
  std::string start_directory;
};

// Returns true when a drawing is ready to edit, false once QUIT has been carried out, or,
// with requests, as soon as a drawing to open waits there while the menu does. New Drawing
// offers metres and centimetres too when `metric_offered`, read each time it opens: a host
// may change it while the menu waits. A notice, when given, is shown over the menu first,
// until any key.
bool OpeningMenu(machine::Pc& pc, Drawing& drawing, ConfigStore& config, const QuitRestore& restore,
                 const bool& metric_offered, const HostRequests* requests = nullptr,
                 const StartNotice* notice = nullptr);

}  // namespace kestrand
