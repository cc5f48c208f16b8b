// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mouse.h"

#include <cstdint>

namespace kestrand {
namespace {

using machine::MouseButtonId;

// Driver units per text cell, both ways.
constexpr int kUnitsPerCell = 8;
constexpr uint16_t kClickWindowTicks = 5;

int ClearPressCounts(machine::Mouse& mouse) {
  const int left = mouse.presses(MouseButtonId::Left);
  return left + mouse.presses(MouseButtonId::Right);
}

}  // namespace

bool MouseButton(machine::Mouse& mouse, MouseButtonId button) {
  return (mouse.state().buttons >> int(button) & 1) != 0;
}

int MousePosition(machine::Mouse& mouse, const machine::Video& video, Axis axis) {
  const machine::MouseState state = mouse.state();
  const int units = axis == Axis::X ? state.x : state.y;
  if (video.graphics()) return units;
  return units / kUnitsPerCell + 1;
}

void ShowMousePointer(machine::Mouse& mouse) { mouse.show(); }

void HideMousePointer(machine::Mouse& mouse) { mouse.hide(); }

bool MousePressedAgain(machine::Mouse& mouse, machine::Clock& clock) {
  // The press counters are shared by every caller, so the window starts from zero.
  ClearPressCounts(mouse);
  // Elapsed ticks are taken modulo 2^16: a window that starts just before the low word
  // wraps still ends five ticks later instead of never.
  const uint16_t start = uint16_t(clock.ticks());
  while (uint16_t(uint16_t(clock.ticks()) - start) < kClickWindowTicks) {
  }
  return ClearPressCounts(mouse) != 0;
}

}  // namespace kestrand
