// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "machine/pc.h"
#include "ui/key.h"

namespace kestrand {

// Where the field's prompt, and a word on a bad entry after it, start on row 25.
inline constexpr int kMovePromptColumn = 2;

struct MoveFieldResult {
  std::string text;
  Key exit_key;  // Enter, Esc or a direction key
};

// The typed move's field on row 25: a prompt that shows the forms, then the length typed
// with Backspace to correct it, until Enter, Esc or one of the eight direction keys. The
// caller restores the row.
MoveFieldResult RunMoveField(machine::Pc& pc);

// Whether a key ends the field with a move its own way.
bool IsDirectionKey(Key key);

}  // namespace kestrand
