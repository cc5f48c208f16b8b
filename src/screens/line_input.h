/*
 * Declares a one-row field editor that updates text and reports its ending through ExitKey.
 */
#pragma once
#include <cstdint>
#include <string>

#include "editor/program.h"

namespace kestrand {

void LineInput(Program& p, std::string& text, int16_t firstColumn, int16_t lastColumn,
               int16_t& ExitKey);

}  // namespace kestrand
