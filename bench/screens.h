// SPDX-License-Identifier: GPL-3.0-or-later
// Screens the machine benchmarks work on.
#pragma once
#include <cstdint>

#include "machine/graphics.h"
#include "machine/video.h"

namespace kestrand::bench {

// The editor's drawing area: clipped above the status row, framed in colour 3.
struct DrawingScreen {
  DrawingScreen() {
    video.set_mode(machine::VideoMode::Ega640x350);
    g.set_clip(0, 0, 639, 335);
    g.box(0, 0, 639, 335, 3);
  }
  machine::Video video;
  machine::Graphics g{video};
};

// Every plane of both pages full of pseudo-random bytes: nothing compresses or repeats.
inline void Scramble(machine::Video& video, uint32_t seed = 0x9E3779B9u) {
  for (int page = 0; page < machine::kGraphicsPages; ++page) {
    for (int p = 0; p < 4; ++p) {
      for (uint8_t& byte : video.plane(page, p)) {
        seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
        byte = uint8_t(seed >> 24);
      }
    }
  }
  video.touch();
}

}  // namespace kestrand::bench
