#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/terminal.h"

namespace kestrand {

// The index of the chosen item (`ItemTexts` at `ItemColumns`), or nothing for Esc.
std::optional<size_t> MenuSelect(Terminal& t, const std::vector<int16_t>& item_columns,
                                 const std::vector<std::string>& item_texts);

}  // namespace kestrand
