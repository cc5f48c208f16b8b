// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/screen/shown_picture.h"

#include "host/screen/pointer_overlay.h"

namespace kestrand::host {

namespace {

// The EGA blinks its cursor every 16 frames of its 60 Hz picture.
constexpr uint64_t kBlinkHalfUs = 266'667;

}  // namespace

// Fields of a hidden pointer or cursor keep their defaults, so moving a pointer that does not show
// leaves two pictures equal.
ShownPicture WantedPicture(const machine::Pc& pc, uint64_t now_us) {
  ShownPicture shown;
  shown.generation = pc.video.generation();
  const machine::Mouse& mouse = pc.mouse;
  shown.pointer_visible = mouse.pointer_visible();
  if (shown.pointer_visible) {
    shown.pointer_x = mouse.x();
    shown.pointer_y = mouse.y();
    shown.hot_x = mouse.hot_x();
    shown.hot_y = mouse.hot_y();
    shown.masks = mouse.masks();
  }
  if (!pc.video.graphics() && pc.video.cursor().visible) {
    const machine::TextCursor& cursor = pc.video.cursor();
    shown.cursor_visible = true;
    shown.cursor_row = cursor.row;
    shown.cursor_column = cursor.column;
    shown.cursor_start = cursor.start_line;
    shown.cursor_end = cursor.end_line;
    // Lit in even half periods counted from clock zero: 300,000 us falls in half period 1, dark;
    // 533,334 us starts number 2, lit.
    shown.cursor_lit = (now_us / kBlinkHalfUs) % 2 == 0;
  }
  return shown;
}

// Strictly after now_us: 266,666 gives 266,667, but 266,667 gives 533,334.
uint64_t NextBlinkUs(uint64_t now_us) { return (now_us / kBlinkHalfUs + 1) * kBlinkHalfUs; }

void ComposePicture(const machine::Pc& pc, const ShownPicture& shown, machine::Frame& frame) {
  machine::RenderFrame(pc.video, frame);
  // Only the blink phase comes from shown; the rest is read from pc.
  if (shown.cursor_lit) DrawTextCursor(frame, pc.video);
  DrawPointer(frame, pc.mouse);
}

}  // namespace kestrand::host
