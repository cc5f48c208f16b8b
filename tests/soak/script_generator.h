// SPDX-License-Identifier: GPL-3.0-or-later
// Random scripts over every screen of the program, the same for the same seed.
#pragma once
#include <cstdint>
#include <string>

namespace kestrand::testing {

// A script of roughly `actions` actions (one to a dozen lines each): menu and dialog
// keys, editor keys with Alt, Ctrl and the keypad, mouse drags, clicks and double clicks
// with and without Shift, freehand strokes, text, help, the file keys with good and bad
// names, Load Drawing, Set Up and printing. It ends with every button and Shift let go,
// and never types more keys during a drag than the keyboard buffer holds.
std::string RandomScript(uint64_t seed, int actions);

}  // namespace kestrand::testing
