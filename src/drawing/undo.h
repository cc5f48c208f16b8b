// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "machine/video.h"

namespace kestrand {

// The undo ring (`UndoStore`): five snapshots of the drawing plane's block; UndoIndex is
// the slot of the last one taken (1 to 5, 0 after a reset).
class UndoRing {
 public:
  // Empties the ring and gives its memory back.
  void reset();
  // Keeps the drawing plane's block in the next slot.
  void snapshot(machine::Video& video);
  // Puts back the last non-empty snapshot before the current slot.
  void step_back(machine::Video& video);

  std::array<std::string, 5> snapshots;
  int16_t UndoIndex = 0;
};

}  // namespace kestrand
