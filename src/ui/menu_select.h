#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/terminal.h"

namespace kestrand {

// The chosen item's text, or empty for Esc.
std::string MenuSelect(Terminal& t, const std::vector<int16_t>& ItemColumns,
                       const std::vector<std::string>& ItemTexts);

}  // namespace kestrand
