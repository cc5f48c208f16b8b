// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "config/printer_codes.h"

namespace kestrand {

// The 24-pin setting after the question "Do you have a 24-pin printer connected?": "Nope"
// stores "SKIP"; "Yep" keeps the setting, except that it turns a stored "SKIP" back into
// the default 24-pin codes, so presentation quality can be had again.
Pin24Setting Pin24AfterAnswer(const Pin24Setting& pin24_codes, bool has_24_pin_printer);

// The 24-pin setting's text as the set-up screen shows it: "None" for "NONE", else the list.
std::string Pin24Text(const std::string& pin24_text);

}  // namespace kestrand
