// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <ostream>
#include <string>

#include "app/kestrand.h"
#include "machine/dos.h"

namespace kestrand {

// The drawing named on the command line, in a DOS folder of drive C: its folder becomes
// the current one and the program starts on it. One it will refuse is also named on err,
// since the screen's refusal is gone once a key is pressed.
void OpenFirstDrawing(Kestrand& program, machine::Dos& dos, const std::string& folder, const std::string& name,
                      std::ostream& err);

// The same for a start from the desktop, whose standard error few ever read: a drawing it
// will refuse is not opened but named, as host_file (UTF-8), with the reason over the
// opening menu (and on err).
void OpenDesktopDrawing(Kestrand& program, machine::Dos& dos, const std::string& folder, const std::string& name,
                        const std::string& host_file, std::ostream& err);

// A drawing from the desktop that has no place under DOS (missing, say): named with the
// reason over the opening menu, and on err.
void RefuseDesktopDrawing(Kestrand& program, const std::string& host_file, const std::string& reason,
                          std::ostream& err);

}  // namespace kestrand
