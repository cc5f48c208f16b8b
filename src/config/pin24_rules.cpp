// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/pin24_rules.h"

#include "config/code_entry.h"

namespace kestrand {

// Turns the answer about the printer into a 24-pin setting, and such a setting's text into what
// the screen shows.
Pin24Setting Pin24AfterAnswer(const Pin24Setting& pin24_codes, bool has_24_pin_printer) {
  if (!has_24_pin_printer) return {Pin24Setting::State::Skip, {}};
  return pin24_codes.configured() ? pin24_codes : Pin24Setting::FromText(kDefaultPin24Codes);
}

std::string Pin24Text(const std::string& pin24_text) {
  // As a plain list, the word would show as 78,79,78,69.
  return pin24_text == kNoCodes ? "None" : CodeList(pin24_text);
}

}  // namespace kestrand
