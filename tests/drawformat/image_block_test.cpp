// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawformat/image_block.h"

#include <gtest/gtest.h>

#include "drawformat/images.h"

namespace kestrand::drawformat {
namespace {

using testing::Bytes;

// Checks which screen bytes a drawing image is read from and written to: 334 rows of 80 bytes in
// plane 1, starting at row 1. Screen fills all four planes with a pattern that differs from plane
// to plane, so a copy from the wrong plane or offset shows up.
struct Screen {
  machine::Video video;
  Screen() {
    video.set_mode(machine::VideoMode::Ega640x350);
    for (int p = 0; p < 4; ++p) {
      auto plane = video.plane(0, p);
      for (size_t i = 0; i < plane.size(); ++i) plane[i] = static_cast<uint8_t>(i * 7 + p);
    }
  }
};

TEST(DrawingImage, IsRowsOneTo334OfPlaneOne) {
  Screen s;
  Bytes image(kImageBytes);
  ReadDrawingImage(s.video, Image(image.data(), image.size()));
  const auto plane1 = s.video.plane(0, 1);
  // 80 bytes skip row 0, and 26720 = 334 x 80 ends the block just before row 335.
  EXPECT_EQ(image, Bytes(plane1.begin() + 80, plane1.begin() + 80 + 26720));
  EXPECT_EQ(s.video.read_map(), 0);
}

TEST(DrawingImage, WritesPlaneOneOnlyAndLeavesTheBorderRowsAndStatusRow) {
  Screen s;
  // A second screen with the same fill serves as the picture before the write.
  const Screen before;
  const Bytes image = testing::RandomImage(5);
  WriteDrawingImage(s.video, ConstImage(image.data(), image.size()));
  for (int p = 0; p < 4; ++p) {
    SCOPED_TRACE(p);
    const auto now = s.video.plane(0, p);
    const auto was = before.video.plane(0, p);
    Bytes expected(was.begin(), was.end());
    if (p == 1) std::copy(image.begin(), image.end(), expected.begin() + 80);
    EXPECT_EQ(Bytes(now.begin(), now.end()), expected);
  }
  // All four planes must be enabled for writing again afterwards, or later drawing would reach
  // only some of them.
  EXPECT_EQ(s.video.map_mask(), 0x0F);
}

}  // namespace
}  // namespace kestrand::drawformat
