/*
 * Turns the video memory into one colour number per pixel, whichever mode is on. RenderFrame
 * copies the mode and cursor, then fills the pixels from the visible page's four planes or from
 * the text cells and their glyphs.
 */
#include "platform/frame.h"

#include "platform/font.h"

namespace kestrand::platform {

const std::array<Rgb, 16> kEgaPalette = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};

namespace {

void RenderGraphics(const Video& video, Frame& frame) {
  const int page = video.visible_page();
  for (int at = 0; at < kPlaneBytes; ++at) {
    uint8_t bytes[4];
    for (int p = 0; p < 4; ++p) bytes[p] = video.plane(page, p)[at];
    for (int bit = 0; bit < 8; ++bit) {
      uint8_t colour = 0;
      // Each plane supplies one bit of the colour, and bit 7 is the leftmost of the eight pixels.
      // A pixel set in planes 0 and 2 gets colour 1 + 4 = 5.
      for (int p = 0; p < 4; ++p) colour |= uint8_t((bytes[p] >> (7 - bit) & 1) << p);
      frame.pixels[size_t(at) * 8 + bit] = colour;
    }
  }
}

// Attribute bit 7 would blink; the frame shows the cell as if it never blinked.
void RenderText(const Video& video, Frame& frame) {
  for (int row = 0; row < kTextRows; ++row) {
    for (int column = 0; column < kTextColumns; ++column) {
      const TextCell& cell = video.cell(row, column);
      // Attribute 0x1E gives foreground 14 on background 1; 0x9E gives the same, as bit 7 is
      // masked off.
      const uint8_t fg = cell.attribute & 0x0F, bg = (cell.attribute >> 4) & 0x07;
      const auto& glyph = kGlyphs[cell.character];
      for (int line = 0; line < kCellHeightPx; ++line) {
        const size_t base = size_t(row * kCellHeightPx + line) * kScreenWidthPx + column * kCellWidthPx;
        for (int bit = 0; bit < 8; ++bit) frame.pixels[base + bit] = (glyph[line] >> (7 - bit) & 1) ? fg : bg;
      }
    }
  }
}

}  // namespace

void RenderFrame(const Video& video, Frame& frame) {
  frame.text_mode = !video.graphics();
  frame.cursor = video.cursor();
  if (frame.text_mode) RenderText(video, frame);
  else RenderGraphics(video, frame);
}

}  // namespace kestrand::platform
