// SPDX-License-Identifier: GPL-3.0-or-later
// The frame render against the colour of each pixel read plane by plane.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "exact.h"
#include "machine/font.h"
#include "machine/frame.h"

namespace kestrand::machine {
namespace {

// Renders random screens into a Frame and checks each pixel against a value worked out singly,
// from the planes in graphics mode and from the glyph and attribute in text mode. Fixed seeds make
// a failure repeatable.
TEST(Picture, GraphicsFrameIsEveryPixelsColour) {
  std::mt19937 random(11);
  Video video;
  video.set_mode(VideoMode::Ega640x350);
  exact::Scribble(video, random);
  auto frame = std::make_unique<Frame>();
  for (int page : {0, 1}) {
    // The render takes its page from the video, while the check names the page itself.
    video.set_visible_page(page);
    RenderFrame(video, *frame);
    for (int y = 0; y < kScreenHeightPx; ++y) {
      for (int x = 0; x < kScreenWidthPx; ++x) {
        ASSERT_EQ(frame->pixels[size_t(y) * kScreenWidthPx + x], video.pixel(page, x, y))
            << "page " << page << " at " << x << "," << y;
      }
    }
  }
}

TEST(Picture, TextFrameIsEveryGlyphBitInItsColours) {
  std::mt19937 random(13);
  Video video;
  // No mode is set first: a new Video has to start on the text screen.
  for (int row = 0; row < kTextRows; ++row) {
    for (int column = 0; column < kTextColumns; ++column) video.cell(row, column) = {uint8_t(random()), uint8_t(random())};
  }
  auto frame = std::make_unique<Frame>();
  RenderFrame(video, *frame);
  for (int y = 0; y < kScreenHeightPx; ++y) {
    for (int x = 0; x < kScreenWidthPx; ++x) {
      const TextCell& cell = video.cell(y / kCellHeightPx, x / kCellWidthPx);
      const bool ink = kGlyphs[cell.character][size_t(y % kCellHeightPx)] >> (7 - x % 8) & 1;
      // Ink takes the low four bits and the ground bits 4 to 6, with bit 7 masked off: attribute
      // 0x9E gives ink 14 on ground 1.
      const uint8_t want = ink ? cell.attribute & 0x0F : (cell.attribute >> 4) & 0x07;
      ASSERT_EQ(frame->pixels[size_t(y) * kScreenWidthPx + x], want) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace kestrand::machine
