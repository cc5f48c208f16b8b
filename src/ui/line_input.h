// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "ui/key.h"
#include "ui/terminal.h"

namespace kestrand {

// What the user left in the field (trailing blanks dropped) and the key that ended it.
struct LineInputResult {
  std::string text;
  Key ExitKey;
};

// The one-line entry field between two columns of the cursor's row, starting from `text`.
LineInputResult LineInput(Terminal& t, const std::string& text, int first_column, int last_column);

}  // namespace kestrand
