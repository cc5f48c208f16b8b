// Screens the platform benchmarks work on.
#pragma once
#include <cstdint>

#include "platform/graphics.h"
#include "platform/video.h"

namespace kestrand::bench {

// The editor's drawing area: clipped above the status row, framed in colour 3.
struct DrawingScreen {
  DrawingScreen() {
    video.set_mode(platform::VideoMode::Ega640x350);
    g.set_clip(0, 0, 639, 335);
    g.box(0, 0, 639, 335, 3);
  }
  platform::Video video;
  platform::Graphics g{video};
};

// Every plane of both pages full of pseudo-random bytes: nothing compresses or repeats.
inline void Scramble(platform::Video& video, uint32_t seed = 0x9E3779B9u) {
  for (int page = 0; page < platform::kGraphicsPages; ++page) {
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
