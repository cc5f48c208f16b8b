// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/frame_extents.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestrand::host {
namespace {

// Runs FrameOfExtents over a table of value lists in the order left, right, top, bottom, so 1, 1,
// 22, 4 gives 2 wide and 26 high. Values after the fourth are ignored; too few, a negative or an
// oversized one gives no frame. Presence is asserted before the sizes are read.
TEST(FrameExtents, LeftPlusRightAndTopPlusBottomOrNothingForValuesNoFrameHas) {
  const struct {
    std::vector<long> extents;
    std::optional<FrameSize> frame;
  } cases[] = {
      {{1, 1, 22, 4}, FrameSize{2, 26}},
      {{0, 0, 0, 0}, FrameSize{0, 0}},  // a window manager that draws no frame
      {{3, 5, 30, 7, 99}, FrameSize{8, 37}},
      {{1, 1, 22}, std::nullopt},
      {{}, std::nullopt},
      {{1, -1, 22, 4}, std::nullopt},
      {{1, 1, 4'294'967'295, 4}, std::nullopt},  // a CARDINAL past any int
  };
  for (const auto& c : cases) {
    const std::optional<FrameSize> frame = FrameOfExtents(c.extents.data(), c.extents.size());
    ASSERT_EQ(frame.has_value(), c.frame.has_value()) << c.extents.size() << " values";
    if (frame) {
      EXPECT_EQ(frame->w, c.frame->w);
      EXPECT_EQ(frame->h, c.frame->h);
    }
  }
}

}  // namespace
}  // namespace kestrand::host
