// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/terminal.h"

namespace kestrand {

// The index of the chosen item (`ItemTexts` at `ItemColumns`), or nothing for Esc, or as
// soon as `interrupted` says so while it waits (a host's request to take).
std::optional<size_t> MenuSelect(Terminal& t, const std::vector<int16_t>& item_columns,
                                 const std::vector<std::string>& item_texts,
                                 const std::function<bool()>& interrupted = {});

}  // namespace kestrand
