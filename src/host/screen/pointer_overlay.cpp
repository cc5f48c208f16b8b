// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/screen/pointer_overlay.h"

#include <algorithm>

namespace kestrand::host {

namespace {

using namespace machine;

uint8_t& PixelAt(Frame& frame, int x, int y) { return frame.pixels[size_t(y) * kScreenWidthPx + x]; }

// (screen AND screen mask) XOR pointer mask, each mask bit standing for all four planes.
void DrawGraphicsPointer(Frame& frame, const Mouse& mouse) {
  const auto& masks = mouse.masks();
  for (int row = 0; row < 16; ++row) {
    const int y = mouse.y() - mouse.hot_y() + row;
    if (y < 0 || y >= kScreenHeightPx) continue;
    for (int column = 0; column < 16; ++column) {
      const int x = mouse.x() - mouse.hot_x() + column;
      if (x < 0 || x >= kScreenWidthPx) continue;
      const int bit = 15 - column;
      const uint8_t keep = (masks[row] >> bit & 1) ? 0x0F : 0x00;
      const uint8_t flip = (masks[16 + row] >> bit & 1) ? 0x0F : 0x00;
      uint8_t& pixel = PixelAt(frame, x, y);
      pixel = uint8_t((pixel & keep) ^ flip);
    }
  }
}

// The driver's default text pointer keeps the character and flips the low three bits of
// both colours of the attribute, which is the same as flipping them in every pixel.
void DrawTextPointer(Frame& frame, const Mouse& mouse) {
  const int column = std::clamp(mouse.x() / 8, 0, kTextColumns - 1);
  const int row = std::clamp(mouse.y() / 8, 0, kTextRows - 1);
  for (int line = 0; line < kCellHeightPx; ++line) {
    for (int bit = 0; bit < kCellWidthPx; ++bit) {
      PixelAt(frame, column * kCellWidthPx + bit, row * kCellHeightPx + line) ^= 0x07;
    }
  }
}

}  // namespace

void DrawPointer(Frame& frame, const Mouse& mouse) {
  if (!mouse.pointer_visible()) return;
  if (frame.text_mode) DrawTextPointer(frame, mouse);
  else DrawGraphicsPointer(frame, mouse);
}

void DrawTextCursor(Frame& frame, const Video& video) {
  const TextCursor& cursor = frame.cursor;
  if (!frame.text_mode || !cursor.visible) return;
  if (cursor.row < 0 || cursor.row >= kTextRows || cursor.column < 0 || cursor.column >= kTextColumns) return;
  const uint8_t colour = video.cell(cursor.row, cursor.column).attribute & 0x0F;
  for (int line = 0; line < kCellHeightPx; ++line) {
    // A start line below the end line makes the EGA draw two bars: to the bottom and from the top.
    const bool lit = cursor.start_line <= cursor.end_line
                         ? line >= cursor.start_line && line <= cursor.end_line
                         : line >= cursor.start_line || line <= cursor.end_line;
    if (!lit) continue;
    for (int bit = 0; bit < kCellWidthPx; ++bit) {
      PixelAt(frame, cursor.column * kCellWidthPx + bit, cursor.row * kCellHeightPx + line) = colour;
    }
  }
}

}  // namespace kestrand::host
