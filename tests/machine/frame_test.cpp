// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "machine/font.h"
#include "machine/frame.h"

namespace kestrand::machine {
namespace {

TEST(Frame, TextCellsRenderThroughTheGlyphsWithoutBlink) {
  Video v;
  v.cell(0, 1) = TextCell{'A', 0x9C};  // blink bit set: shown steady, 12 on 1
  v.cursor().visible = true;
  v.cursor().row = 4;
  Frame f;
  RenderFrame(v, f);
  EXPECT_TRUE(f.text_mode);
  EXPECT_EQ(f.cursor.row, 4);
  EXPECT_TRUE(f.cursor.visible);
  for (int line = 0; line < 14; ++line) {
    for (int bit = 0; bit < 8; ++bit) {
      const uint8_t expected = (kGlyphs['A'][line] >> (7 - bit) & 1) ? 12 : 1;
      // Column 1 begins at pixel 8, and in text row 0 the glyph line is also the screen line. Bit
      // 7 of a glyph row is its leftmost pixel, hence the shift by 7 - bit above.
      ASSERT_EQ(f.pixels[line * 640 + 8 + bit], expected);
    }
  }
  EXPECT_EQ(f.pixels[0], 0);
}

TEST(Frame, GraphicsShowsTheVisiblePage) {
  Video v;
  v.set_mode(VideoMode::Ega640x350);
  v.set_pixel(0, 3, 2, 9);
  v.set_pixel(1, 639, 349, 6);
  Frame f;
  RenderFrame(v, f);
  EXPECT_FALSE(f.text_mode);
  EXPECT_EQ(f.pixels[2 * 640 + 3], 9);
  // The pixel was set on page 1 while page 0 is shown, so it must not appear yet.
  EXPECT_EQ(f.pixels[349 * 640 + 639], 0);
  v.set_visible_page(1);
  // Renders into the same Frame again, so the pixels of page 1 have to replace those left by the
  // first call.
  RenderFrame(v, f);
  EXPECT_EQ(f.pixels[349 * 640 + 639], 6);
}

TEST(Frame, PaletteIsTheEgaOne) {
  EXPECT_EQ(kEgaPalette[6].g, 0x55);  // brown, not dark yellow
  EXPECT_EQ(kEgaPalette[9].b, 0xFF);
  EXPECT_EQ(kEgaPalette[9].r, 0x55);
  EXPECT_EQ(kEgaPalette[15].r, 0xFF);
  EXPECT_EQ(kEgaPalette[0].r + kEgaPalette[0].g + kEgaPalette[0].b, 0);
}

}  // namespace
}  // namespace kestrand::machine
