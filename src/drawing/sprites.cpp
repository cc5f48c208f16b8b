// SPDX-License-Identifier: GPL-3.0-or-later
// The start-point marker and the cursor: 6 x 6 XOR images that leave plane 1 alone.
#include "drawing/sprites.h"

#include <exception>

#include "drawing/drawing_area.h"

namespace kestrand {
namespace {

constexpr int kSpriteSizePx = 6;

}  // namespace

const SpriteImage kStartMarker = {
    0x06, 0x00, 0x06, 0x00, 0xF0, 0x00, 0x00, 0xF0, 0xE0, 0x00, 0x00, 0xE0, 0xE0, 0x00, 0x00, 0xE0,
    0x90, 0x00, 0x00, 0x90, 0x08, 0x00, 0x00, 0x08, 0x04, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00,
};
const SpriteImage kCursorSprite = {
    0x06, 0x00, 0x06, 0x00, 0xF0, 0xF0, 0x00, 0x00, 0xE0, 0xE0, 0x00, 0x00, 0xE0, 0xE0, 0x00, 0x00,
    0x90, 0x90, 0x00, 0x00, 0x08, 0x08, 0x00, 0x00, 0x04, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};

void DrawSprite(machine::Pc& pc, const SpriteImage& sprite, float x, float y) {
  // Tested here against the drawing area itself, whatever clipping is set: a sprite that
  // could not be drawn is then never taken away either.
  const machine::PixelPoint at = pc.graphics.to_pixel(x, y);
  const int last = kSpriteSizePx - 1;
  if (at.x < 0 || at.y < 0 || at.x + last > kAreaRight || at.y + last > kAreaBottom) return;
  pc.graphics.put_block(x, y, sprite, machine::PutMode::Xor);
}

void ToggleMarkers(machine::Pc& pc, const Pen& pen) {
  DrawSprite(pc, kStartMarker, pen.StartX, pen.StartY);
  DrawSprite(pc, kCursorSprite, pen.CursorX, pen.CursorY);
}

MarkersOff::MarkersOff(machine::Pc& pc, const Pen& pen)
    : pc_(pc), pen_(pen), exceptions_(std::uncaught_exceptions()) {
  ToggleMarkers(pc_, pen_);
}

MarkersOff::~MarkersOff() {
  if (restore_ && std::uncaught_exceptions() == exceptions_) ToggleMarkers(pc_, pen_);
}

}  // namespace kestrand
