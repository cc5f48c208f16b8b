// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "picture.h"
#include "machine/graphics.h"

namespace kestrand::machine {
namespace {

using testing::Picture;
using testing::Screen;
using Rows = std::vector<std::string>;

// Captures rectangles of a fresh screen as byte blocks and puts them back, checking the packed
// bytes, the pixels drawn and the refusals. The block from get_block goes to put_block unchanged,
// so both must agree on one layout. The clip rectangle limits capture as well as drawing, and a
// refused put must leave the video generation as it was.
TEST(Block, CapturedRowByRowInPlaneOrder3210) {
  Screen s;
  s.video.set_pixel(0, 10, 20, 9);  // planes 3 and 0
  s.video.set_pixel(0, 19, 21, 2);  // plane 1, the tenth pixel of the row
  std::vector<uint8_t> block;
  ASSERT_TRUE(s.g.get_block(10, 20, 19, 21, block));
  // Width and height come first, two bytes each, low byte first. Ten pixels need two bytes per
  // plane, so x 19, pixel 9 of its row, is bit 0x40 of the second byte in plane 1's pair.
  EXPECT_EQ(block, (std::vector<uint8_t>{10, 0, 2, 0,                          //
                                         0x80, 0, 0, 0, 0, 0, 0x80, 0,         // row 0
                                         0, 0, 0, 0, 0, 0x40, 0, 0}));         // row 1
  // 4 header bytes + 2 rows * 4 planes * 2 bytes = 20.
  EXPECT_EQ(block.size(), Graphics::block_size(10, 2));
}

TEST(Block, XorPutTwiceRestoresTheScreen) {
  Screen s;
  s.g.line(0, 0, 30, 12, 2);
  s.g.fill_box(5, 3, 9, 8, 6);
  const std::vector<uint8_t> marker = {6, 0, 6, 0, 0xF0, 0, 0, 0xF0, 0xE0, 0, 0, 0xE0,
                                       0xE0, 0, 0, 0xE0, 0x90, 0, 0, 0x90, 8, 0, 0, 8,
                                       4, 0, 0, 4, 0, 0, 0, 0};
  const Rows before = Picture(s.video, 0, 0, 32, 16);
  ASSERT_TRUE(s.g.put_block(4, 2, marker, PutMode::Xor));
  EXPECT_NE(Picture(s.video, 0, 0, 32, 16), before);
  // Row 3 of the marker is 0x90 in planes 3 and 0, colour 9 at pixels 0 and 3. Over background 0
  // that gives 9; over the box's 6 it gives 6 ^ 9 = 15, shown as F.
  EXPECT_EQ(Picture(s.video, 4, 2, 6, 6)[3], "966F66");
  ASSERT_TRUE(s.g.put_block(4, 2, marker, PutMode::Xor));
  EXPECT_EQ(Picture(s.video, 0, 0, 32, 16), before);
}

TEST(Block, ReplacePutCopiesAllFourPlanes) {
  Screen s;
  s.video.set_pixel(0, 1, 0, 12);
  std::vector<uint8_t> block;
  ASSERT_TRUE(s.g.get_block(0, 0, 2, 0, block));
  s.g.fill_box(100, 50, 110, 50, 7);
  ASSERT_TRUE(s.g.put_block(101, 50, block, PutMode::Replace));
  EXPECT_EQ(Picture(s.video, 100, 50, 5, 1)[0], "7.C.7");
}

TEST(Block, PutThatDoesNotFitInsideTheClipFailsAndDrawsNothing) {
  Screen s;
  s.g.set_clip(0, 0, 639, 335);
  std::vector<uint8_t> block;
  s.g.fill_box(0, 0, 5, 5, 15);
  ASSERT_TRUE(s.g.get_block(0, 0, 5, 5, block));
  const uint64_t generation = s.video.generation();
  EXPECT_FALSE(s.g.put_block(635, 10, block, PutMode::Xor));  // one column over the edge
  EXPECT_FALSE(s.g.put_block(10, 331, block, PutMode::Xor));  // into the status row
  EXPECT_FALSE(s.g.put_block(-1, 10, block, PutMode::Replace));
  EXPECT_EQ(s.video.generation(), generation);
  EXPECT_EQ(testing::CountColour(s.video, 15), 36);
  // The last position that fits: 634 + 5 = 639 and 330 + 5 = 335, both on the clip's edge.
  EXPECT_TRUE(s.g.put_block(634, 330, block, PutMode::Xor));
}

TEST(Block, CaptureOutsideTheClipAndShortBlocksFail) {
  Screen s;
  s.g.set_clip(0, 0, 639, 335);
  std::vector<uint8_t> block;
  EXPECT_FALSE(s.g.get_block(270, 336, 280, 349, block));
  s.g.reset_clip();
  EXPECT_TRUE(s.g.get_block(270, 336, 280, 349, block));
  // One byte less than the header's size calls for.
  block.pop_back();
  EXPECT_FALSE(s.g.put_block(0, 0, block, PutMode::Replace));
  EXPECT_FALSE(s.g.put_block(0, 0, std::vector<uint8_t>{0, 0, 0, 0}, PutMode::Replace));
}

}  // namespace
}  // namespace kestrand::machine
