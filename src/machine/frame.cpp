// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/frame.h"

#include <cstring>

#include "machine/font.h"

namespace kestrand::machine {

const std::array<Rgb, 16> kEgaPalette = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};

namespace {

// Eight pixels at once: for each plane, what its byte adds to the eight palette indices
// (leftmost pixel first in memory), so a byte column costs four look-ups.
struct PlaneSpread {
  uint64_t of[4][256];
};

constexpr PlaneSpread MakePlaneSpread() {
  PlaneSpread spread{};
  for (int p = 0; p < 4; ++p) {
    for (int value = 0; value < 256; ++value) {
      // Byte `bit` of the word is the one memcpy puts at address `bit` on the
      // little-endian machines we build for (x86, wasm). Shifts rather than std::bit_cast,
      // which the web toolchain's library lacks.
      uint64_t word = 0;
      for (int bit = 0; bit < 8; ++bit) word |= uint64_t((value >> (7 - bit) & 1) << p) << (8 * bit);
      spread.of[p][value] = word;
    }
  }
  return spread;
}

constexpr PlaneSpread kPlaneSpread = MakePlaneSpread();

void RenderGraphics(const Video& video, Frame& frame) {
  const int page = video.visible_page();
  const uint8_t* planes[4];
  for (int p = 0; p < 4; ++p) planes[p] = video.plane(page, p).data();
  uint8_t* out = frame.pixels.data();
  for (int at = 0; at < kPlaneBytes; ++at) {
    const uint64_t eight = kPlaneSpread.of[0][planes[0][at]] | kPlaneSpread.of[1][planes[1][at]] |
                           kPlaneSpread.of[2][planes[2][at]] | kPlaneSpread.of[3][planes[3][at]];
    std::memcpy(out + size_t(at) * 8, &eight, 8);
  }
}

// Attribute bit 7 would blink; the frame shows the cell as if it never blinked.
void RenderText(const Video& video, Frame& frame) {
  for (int row = 0; row < kTextRows; ++row) {
    for (int column = 0; column < kTextColumns; ++column) {
      const TextCell& cell = video.cell(row, column);
      const uint64_t fg = (cell.attribute & 0x0F) * 0x0101010101010101u;
      const uint64_t bg = ((cell.attribute >> 4) & 0x07) * 0x0101010101010101u;
      const auto& glyph = kGlyphs[cell.character];
      for (int line = 0; line < kCellHeightPx; ++line) {
        const size_t base = size_t(row * kCellHeightPx + line) * kScreenWidthPx + column * kCellWidthPx;
        // A glyph line's set bits as 0xFF bytes: plane 0 of the spread, times 255.
        const uint64_t ink = kPlaneSpread.of[0][glyph[line]] * 0xFF;
        const uint64_t eight = (fg & ink) | (bg & ~ink);
        std::memcpy(&frame.pixels[base], &eight, 8);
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

}  // namespace kestrand::machine
