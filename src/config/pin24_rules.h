#pragma once
#include <string>

namespace kestrand {

// The 24-pin value after the question "Do you have a 24-pin printer connected?": "Nope"
// stores "SKIP"; "Yep" keeps the codes, except that it turns a stored "SKIP" back into the
// default 24-pin codes, so presentation quality can be had again.
std::string Pin24AfterAnswer(const std::string& Pin24Codes, bool has_24_pin_printer);

// Whether a 24-pin printer is configured: the set-up screen then shows the 24-pin codes and
// printing asks for the quality.
bool Pin24Configured(const std::string& Pin24Codes);

// The 24-pin codes as the set-up screen shows them: "None" for "NONE", else the list.
std::string Pin24Text(const std::string& Pin24Codes);

}  // namespace kestrand
