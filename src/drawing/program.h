#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "config/config_access.h"
#include "drawing/drawing_state.h"
#include "drawing/sprites.h"
#include "platform/pc.h"
#include "ui/terminal.h"

namespace kestrand {

// The undo ring: five snapshots of the drawing plane block; UndoIndex is the slot of the
// last one taken (1 to 5, 0 after a reset).
struct UndoRing {
  std::array<std::string, 5> snapshots;
  int16_t UndoIndex = 0;
};

// Everything the program keeps for the whole run, and the PC it runs on.
struct Program {
  explicit Program(platform::Pc& pc) : pc(pc) {}
  platform::Pc& pc;
  Scale scale;
  Pen pen;
  Document doc;
  bool PrinterUsed = false;
  ConfigStore config;
  std::string StartDirectory;
  Sprites sprites;
  UndoRing undo;
  // Display page 1 still holds the help page from an earlier F1.
  bool HelpPageDrawn = false;

  Terminal terminal() { return TerminalOf(pc); }
};

}  // namespace kestrand
