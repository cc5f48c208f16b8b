#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "editor/drawing_state.h"
#include "platform/pc.h"

namespace kestrand {

// The undo ring: five snapshots of the drawing plane block.
struct UndoRing {
  std::array<std::string, 5> UndoRing;
  int16_t UndoIndex = 0;
};

// Everything the program keeps for the whole run, and the PC it runs on.
struct Program {
  explicit Program(platform::Pc& pc) : pc(pc) {}
  platform::Pc& pc;
  DrawingState g;
  UndoRing undo;
  int16_t HelpPageDrawn = 0;
};

// The program's entry point: start-up, the opening menu and the editor, until QUIT.
void RunKestrand(platform::Pc& pc);

}  // namespace kestrand
