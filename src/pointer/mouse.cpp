#include "pointer/mouse.h"

#include <array>

namespace kestrand {
namespace {

using platform::MouseButtonId;

// The editor's cross-hair: 16 screen-mask words, then 16 pointer-mask words. The gap
// around the hot spot keeps the point under it visible.
constexpr std::array<uint16_t, 32> kCrossHair = {
    0xFF7F, 0xFF7F, 0xFF7F, 0xFF7F, 0xFF7F, 0xFF7F, 0xFFFF, 0x81C0,
    0xFF7F, 0xFF7F, 0xFF7F, 0xFF7F, 0xFF7F, 0xFF7F, 0xFF7F, 0xFFFF,
    0x0080, 0x0080, 0x0080, 0x0080, 0x0080, 0x0080, 0x0000, 0x7E3F,
    0x0000, 0x0080, 0x0080, 0x0080, 0x0080, 0x0080, 0x0080, 0x0000,
};
constexpr int kHotSpotX = 8, kHotSpotY = 7;
constexpr int kAreaRight = 639, kAreaBottom = 335;
// Driver units per text cell, both ways.
constexpr int kUnitsPerCell = 8;
constexpr uint16_t kClickWindowTicks = 5;

int ClearPressCounts(Program& p) {
  const int left = p.pc.mouse.presses(MouseButtonId::Left);
  return left + p.pc.mouse.presses(MouseButtonId::Right);
}

}  // namespace

int16_t MouseButton(Program& p, int16_t button) {
  const uint16_t buttons = p.pc.mouse.state().buttons;
  if (button >= 1 && button <= 3) return int16_t(buttons >> (button - 1) & 1);
  return int16_t(buttons);
}

int16_t MousePosition(Program& p, int16_t axis) {
  const platform::MouseState state = p.pc.mouse.state();
  const int units = axis == 0 ? state.x : state.y;
  if (p.pc.video.graphics()) return int16_t(units);
  return int16_t(units / kUnitsPerCell + 1);
}

void ShowMousePointer(Program& p) { p.pc.mouse.show(); }

void HideMousePointer(Program& p) { p.pc.mouse.hide(); }

int16_t MousePressedAgain(Program& p) {
  // The press counters are shared by every caller, so the window starts from zero.
  ClearPressCounts(p);
  // Elapsed ticks are taken modulo 2^16: a window that starts just before the low word
  // wraps still ends five ticks later instead of never.
  const uint16_t start = uint16_t(p.pc.clock.ticks());
  while (uint16_t(uint16_t(p.pc.clock.ticks()) - start) < kClickWindowTicks) {
  }
  return ClearPressCounts(p) != 0 ? 1 : 0;
}

void EnterGraphicsScreen(Program& p) {
  p.pc.video.set_mode(platform::VideoMode::Ega640x350);
  // The mode set has wiped the help page on display page 1.
  p.HelpPageDrawn = 0;
  platform::Mouse& mouse = p.pc.mouse;
  mouse.reset();
  mouse.set_graphics_pointer(kHotSpotX, kHotSpotY, kCrossHair);
  // The pointer stays inside the drawing area, off the status row.
  mouse.set_x_range(0, kAreaRight);
  mouse.set_y_range(0, kAreaBottom);
}

}  // namespace kestrand
