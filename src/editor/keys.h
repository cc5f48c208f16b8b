#pragma once
#include <cstdint>
#include <string>

#include "editor/program.h"

namespace kestrand {

// Key codes shared by the editor and every widget: a one-character key is its character
// code (upper-cased when asked), an extended key is minus its scan code.
int16_t KeyCodeOf(const std::string& key, bool upper_case);

// Polls the keyboard until a key arrives and returns it as the keyboard gives it.
std::string WaitForKey(Program& p);

}  // namespace kestrand
