// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/graphics_screen.h"

#include <array>

#include "drawing/drawing_area.h"

namespace kestrand {
namespace {

// The editor's cross-hair: 16 screen-mask words, then 16 pointer-mask words. The gap
// around the hot spot keeps the point under it visible.
constexpr std::array<uint16_t, 32> kCrossHair = {
    0xFF7F, 0xFF7F, 0xFF7F, 0xFF7F, 0xFF7F, 0xFF7F, 0xFFFF, 0x81C0,
    0xFF7F, 0xFF7F, 0xFF7F, 0xFF7F, 0xFF7F, 0xFF7F, 0xFF7F, 0xFFFF,
    0x0080, 0x0080, 0x0080, 0x0080, 0x0080, 0x0080, 0x0000, 0x7E3F,
    0x0000, 0x0080, 0x0080, 0x0080, 0x0080, 0x0080, 0x0080, 0x0000,
};
constexpr int kHotSpotX = 8, kHotSpotY = 7;

}  // namespace

void EnterGraphicsScreen(machine::Pc& pc) {
  pc.video.set_mode(machine::VideoMode::Ega640x350);
  machine::Mouse& mouse = pc.mouse;
  mouse.reset();
  mouse.set_graphics_pointer(kHotSpotX, kHotSpotY, kCrossHair);
  // The pointer stays inside the drawing area, off the status row.
  mouse.set_x_range(0, kAreaRight);
  mouse.set_y_range(0, kAreaBottom);
}

}  // namespace kestrand
