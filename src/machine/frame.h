// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>

#include "machine/video.h"

namespace kestrand::machine {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};

// The standard EGA 16-colour palette.
extern const std::array<Rgb, 16> kEgaPalette;

// One picture of the visible page as palette indices, the text cursor beside it.
struct Frame {
  std::array<uint8_t, kScreenWidthPx * kScreenHeightPx> pixels{};
  bool text_mode = true;
  TextCursor cursor{};
};

// Renders the visible page (graphics planes, or text cells through the glyph table).
void RenderFrame(const Video& video, Frame& frame);

}  // namespace kestrand::machine
