/*
 * Declares the text insertion entry point, which works on the shared Program.
 */
#pragma once
#include "editor/program.h"

namespace kestrand {

void InsertText(Program& p);

}  // namespace kestrand
