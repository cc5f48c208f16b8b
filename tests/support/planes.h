// SPDX-License-Identifier: GPL-3.0-or-later
// Readers of the EGA planes: one pixel's bit, and copies to compare before and after.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "machine/video.h"

namespace kestrand::testing {

// One pixel's bit in a plane's bytes (rows of machine::kBytesPerRow).
inline bool PlaneBit(std::span<const uint8_t> plane, int x, int y) {
  return (plane[size_t(y) * machine::kBytesPerRow + size_t(x / 8)] >> (7 - x % 8) & 1) != 0;
}
// One pixel's bit of a plane of display memory (plane 1 is the drawing).
inline bool PlaneBit(const machine::Video& video, int x, int y, int plane = 1, int page = 0) {
  return PlaneBit(video.plane(page, plane), x, y);
}

using Planes = std::array<std::vector<uint8_t>, 4>;
inline Planes CopyPlanes(const machine::Video& video, int page) {
  Planes planes;
  for (int i = 0; i < 4; ++i) {
    auto plane = video.plane(page, i);
    planes[i].assign(plane.begin(), plane.end());
  }
  return planes;
}

}  // namespace kestrand::testing
