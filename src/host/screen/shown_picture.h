// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>

#include "machine/frame.h"
#include "machine/pc.h"

namespace kestrand::host {

// What a host's last frame showed of the machine, so that it draws again only when
// that changes.
struct ShownPicture {
  uint64_t generation = 0;
  bool pointer_visible = false;
  int pointer_x = 0, pointer_y = 0, hot_x = 0, hot_y = 0;
  std::array<uint16_t, 32> masks{};
  // The text cursor, while it shows: place, shape and blink phase.
  bool cursor_visible = false;
  int cursor_row = 0, cursor_column = 0, cursor_start = 0, cursor_end = 0;
  bool cursor_lit = false;
  bool operator==(const ShownPicture&) const = default;
};

// What the machine shows at this moment.
ShownPicture WantedPicture(const machine::Pc& pc, uint64_t now_us);

// When the text cursor's blink next turns.
uint64_t NextBlinkUs(uint64_t now_us);

// The picture as a host shows it: the screen, the cursor while lit, the pointer.
void ComposePicture(const machine::Pc& pc, const ShownPicture& shown, machine::Frame& frame);

}  // namespace kestrand::host
