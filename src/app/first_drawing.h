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

}  // namespace kestrand
