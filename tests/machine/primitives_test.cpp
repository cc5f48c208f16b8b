// SPDX-License-Identifier: GPL-3.0-or-later
// Filled boxes, rows and columns of lines, block images wide and narrow and the tiled fill against pixel-at-a-time versions, at
// random places, sizes, clips, colours and tiles, on both pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "exact.h"
#include "planes.h"

namespace kestrand::machine {
namespace {

// Draws with Graphics on one screen, repeats the drawing on a copy with plain pixel loops or the
// exact helpers, and compares all planes of both pages after each step. Most tests keep one pair
// of screens for all their rounds, so each round draws over what the earlier ones left, and the
// first difference has to end the test. The seeds are fixed, so a failing round comes back on the
// next run. Corners are inclusive and, in this struct, ordered.
struct Rect {
  int x1, y1, x2, y2;
};

// Mostly small rectangles at any alignment; now and then one reaching the screen's edges.
Rect RandomRect(std::mt19937& random) {
  // One rectangle in eight starts up to 8 pixels from the left edge and ends up to 8 from the
  // right, which varies where both ends fall within a byte. Braces evaluate their values left to
  // right, so the order of the random draws is fixed.
  if (random() % 8 == 0) {
    return {int(random() % 9), int(random() % 4), kScreenWidthPx - 1 - int(random() % 9), kScreenHeightPx - 1 - int(random() % 4)};
  }
  const int x1 = int(random() % kScreenWidthPx), y1 = int(random() % kScreenHeightPx);
  // Cut off at the screen's edge, so the corners stay on the screen and in order.
  const int x2 = std::min(kScreenWidthPx - 1, x1 + int(random() % 90));
  const int y2 = std::min(kScreenHeightPx - 1, y1 + int(random() % 30));
  return {x1, y1, x2, y2};
}

// A pair of equal screens with the primitives over the fast one only. The mode is set before the
// scribble, and the copy is taken after it, so that both start with the same pixels.
struct Screens {
  explicit Screens(std::mt19937& random, int density = 2) {
    fast.set_mode(VideoMode::Ega640x350);
    exact::Scribble(fast, random, density);
    slow = fast;
  }
  Video fast, slow;
  Graphics g{fast};
};

TEST(Primitives, FillBoxMatchesPixelAtATime) {
  std::mt19937 random(17);
  Screens s(random);
  for (int round = 0; round < 300; ++round) {
    const int page = int(random() % 2);
    // Only the fast screen is told the active page; the exact helpers take the page as an
    // argument.
    s.fast.set_active_page(page);
    const Rect clip = RandomRect(random), box = RandomRect(random);
    s.g.set_clip(clip.x1, clip.y1, clip.x2, clip.y2);
    const uint8_t colour = uint8_t(random() % 16);
    // The x corners are handed over swapped, so the box has to sort them itself.
    s.g.fill_box(float(box.x2), float(box.y1), float(box.x1), float(box.y2), colour);
    const Rect cut = {std::max(box.x1, clip.x1), std::max(box.y1, clip.y1), std::min(box.x2, clip.x2), std::min(box.y2, clip.y2)};
    // A box wholly outside the clip gives a cut whose left passes its right or its top its bottom.
    // Nothing is drawn on the copy then, and the fast screen must not change either.
    if (cut.x1 <= cut.x2 && cut.y1 <= cut.y2) exact::FillBox(s.slow, page, cut.x1, cut.y1, cut.x2, cut.y2, colour);
    ASSERT_TRUE(exact::SamePlanes(s.fast, s.slow)) << "round " << round;
  }
}

TEST(Primitives, RowsOfLinesAndBoxesMatchPixelAtATime) {
  std::mt19937 random(29);
  Screens s(random);
  for (int round = 0; round < 300; ++round) {
    const Rect clip = RandomRect(random);
    s.g.set_clip(clip.x1, clip.y1, clip.x2, clip.y2);
    // Ends past the clip and off the screen too.
    const int x1 = int(random() % 800) - 80, x2 = int(random() % 800) - 80, y = int(random() % 370) - 10;
    const uint8_t colour = uint8_t(random() % 16);
    const uint16_t pattern = round % 3 == 0 ? 0xFFFF : uint16_t(random());
    const uint64_t before = s.fast.generation();
    s.g.line(float(x1), float(y), float(x2), float(y), colour, pattern);
    const int left = std::min(x1, x2);
    bool changed = false;
    for (int x = left; x <= std::max(x1, x2); ++x) {
      const bool inside = x >= clip.x1 && x <= clip.x2 && y >= clip.y1 && y <= clip.y2;
      // The pattern runs from bit 15 down and repeats every 16 pixels. It counts from the line's
      // true left end, even off the screen: with left at -3, the pixel at x = 0 takes bit 12, so
      // clipping must not restart the pattern.
      if (!inside || !(pattern >> (15 - (x - left) % 16) & 1)) continue;
      // Compared before the write, so drawing over pixels that already have the colour counts as
      // no change.
      changed |= s.slow.pixel(0, x, y) != colour;
      s.slow.set_pixel(0, x, y, colour);
    }
    ASSERT_TRUE(exact::SamePlanes(s.fast, s.slow)) << "round " << round;
    // A host redraws only when the picture changed.
    EXPECT_EQ(s.fast.generation() != before, changed) << "round " << round;
  }
}

// Vertical lines go up or down: with equal x the second point is drawn first.
TEST(Primitives, ColumnsOfLinesMatchPixelAtATime) {
  std::mt19937 random(31);
  Screens s(random);
  for (int round = 0; round < 400; ++round) {
    const Rect clip = RandomRect(random);
    s.g.set_clip(clip.x1, clip.y1, clip.x2, clip.y2);
    const int x = int(random() % 660) - 10, y1 = int(random() % 450) - 50, y2 = int(random() % 450) - 50;
    const uint8_t colour = uint8_t(random() % 16);
    const uint16_t pattern = round % 3 == 0 ? 0xFFFF : uint16_t(random());
    const uint64_t before = s.fast.generation();
    s.g.line(float(x), float(y1), float(x), float(y2), colour, pattern);
    const int step = y1 >= y2 ? 1 : -1;
    bool changed = false;
    for (int i = 0; i <= std::abs(y1 - y2); ++i) {
      const int y = y2 + i * step;
      const bool inside = x >= clip.x1 && x <= clip.x2 && y >= clip.y1 && y <= clip.y2;
      if (!inside || !(pattern >> (15 - i % 16) & 1)) continue;
      changed |= s.slow.pixel(0, x, y) != colour;
      s.slow.set_pixel(0, x, y, colour);
    }
    ASSERT_TRUE(exact::SamePlanes(s.fast, s.slow)) << "round " << round;
    EXPECT_EQ(s.fast.generation() != before, changed) << "round " << round;
  }
}

TEST(Primitives, BlockGetAndPutMatchPixelAtATime) {
  std::mt19937 random(19);
  Screens s(random);
  for (int round = 0; round < 300; ++round) {
    const int page = int(random() % 2);
    s.fast.set_active_page(page);
    const Rect from = RandomRect(random);
    std::vector<uint8_t> block;
    // The y corners are swapped here, and the block must still come out top row first, as the
    // exact one does from sorted corners.
    ASSERT_TRUE(s.g.get_block(float(from.x1), float(from.y2), float(from.x2), float(from.y1), block));
    ASSERT_EQ(block, exact::GetBlock(s.slow, page, from.x1, from.y1, from.x2, from.y2)) << "round " << round;
    // Bits past the width in the last byte of each row must not reach the screen.
    for (size_t i = 4; i < block.size(); ++i) block[i] ^= uint8_t(random());
    const int width = from.x2 - from.x1 + 1, height = from.y2 - from.y1 + 1;
    // The + 1 lets the block touch the right edge; a larger x would push part of it off the
    // screen.
    const int x = int(random() % uint32_t(kScreenWidthPx - width + 1));
    const int y = int(random() % uint32_t(kScreenHeightPx - height + 1));
    const bool exclusive_or = random() % 2 == 0;
    ASSERT_TRUE(s.g.put_block(float(x), float(y), block, exclusive_or ? PutMode::Xor : PutMode::Replace));
    exact::PutBlock(s.slow, page, x, y, block, exclusive_or);
    ASSERT_TRUE(exact::SamePlanes(s.fast, s.slow)) << "round " << round << (exclusive_or ? " xor" : " replace");
  }
}

// Rows of one step to four and the lengths between, from and to every place within a
// byte, some against the screen's right and bottom edges: where a row's steps meet its ends.
TEST(Primitives, BlockRowsOfEveryLengthMatchPixelAtATime) {
  std::mt19937 random(23);
  Screens s(random);
  for (int width = 110; width <= 520; width += 3) {
    const int height = 1 + int(random() % 3);
    const int x1 = int(random() % uint32_t(kScreenWidthPx - width + 1));
    // Odd widths are read from the very bottom of the screen.
    const int y1 = width % 2 ? kScreenHeightPx - height : int(random() % uint32_t(kScreenHeightPx - height + 1));
    std::vector<uint8_t> block;
    ASSERT_TRUE(s.g.get_block(float(x1), float(y1), float(x1 + width - 1), float(y1 + height - 1), block));
    ASSERT_EQ(block, exact::GetBlock(s.slow, 0, x1, y1, x1 + width - 1, y1 + height - 1)) << width << " px at " << x1;
    // The first four bytes hold the width and height, so the scramble begins after them; otherwise
    // the block would claim another size.
    for (size_t i = 4; i < block.size(); ++i) block[i] ^= uint8_t(random());
    // Widths divisible by five end flush with the right edge.
    const int x = width % 5 == 0 ? kScreenWidthPx - width : int(random() % uint32_t(kScreenWidthPx - width + 1));
    const int y = width % 3 == 0 ? kScreenHeightPx - height : int(random() % uint32_t(kScreenHeightPx - height + 1));
    // The replace comes first, so the xor then falls on the very image just laid and clears it to
    // colour 0.
    for (const bool exclusive_or : {false, true}) {
      ASSERT_TRUE(s.g.put_block(float(x), float(y), block, exclusive_or ? PutMode::Xor : PutMode::Replace));
      exact::PutBlock(s.slow, 0, x, y, block, exclusive_or);
      ASSERT_TRUE(exact::SamePlanes(s.fast, s.slow)) << width << " px to " << x << (exclusive_or ? ", xor" : "");
    }
  }
}

// Sides in order: on y1 left to right, on x2 bottom to top, on y2, on x1; each pattern
// starts afresh.
TEST(Primitives, BoxesMatchPixelAtATime) {
  std::mt19937 random(41);
  Screens s(random);
  for (int round = 0; round < 300; ++round) {
    const Rect clip = RandomRect(random);
    s.g.set_clip(clip.x1, clip.y1, clip.x2, clip.y2);
    const Rect box = round % 4 == 0 ? Rect{0, 0, kScreenWidthPx - 1, kScreenHeightPx - 17} : RandomRect(random);
    // Swaps the x corners in about half the rounds. The y corners stay in order, and the height
    // below relies on that, as it takes no absolute value.
    const bool flip = random() % 2;
    const int x1 = flip ? box.x2 : box.x1, x2 = flip ? box.x1 : box.x2, y1 = box.y1, y2 = box.y2;
    const uint8_t colour = uint8_t(random() % 16);
    const uint16_t pattern = round % 2 == 0 ? 0xFFFF : uint16_t(random());
    const uint64_t before = s.fast.generation();
    s.g.box(float(x1), float(y1), float(x2), float(y2), colour, pattern);
    bool changed = false;
    // Walks one side of length + 1 pixels, both corners included. The position is passed by value
    // and i starts at 0, so every side begins at bit 15 of the pattern. Neighbouring sides share a
    // corner pixel, which is set if the pattern has a bit there on either of them.
    const auto side = [&](int x, int y, int dx, int dy, int length) {
      for (int i = 0; i <= length; ++i, x += dx, y += dy) {
        const bool inside = x >= clip.x1 && x <= clip.x2 && y >= clip.y1 && y <= clip.y2;
        if (!inside || !(pattern >> (15 - i % 16) & 1)) continue;
        changed |= s.slow.pixel(0, x, y) != colour;
        s.slow.set_pixel(0, x, y, colour);
      }
    };
    const int left = std::min(x1, x2), width = std::abs(x1 - x2), height = y2 - y1;
    // The horizontal sides start at the smaller x even when the corners are swapped, while the
    // vertical ones use x2 and x1 as given and climb from y2.
    side(left, y1, 1, 0, width);
    side(x2, y2, 0, -1, height);
    side(left, y2, 1, 0, width);
    side(x1, y2, 0, -1, height);
    ASSERT_TRUE(exact::SamePlanes(s.fast, s.slow)) << "round " << round;
    EXPECT_EQ(s.fast.generation() != before, changed) << "round " << round;
  }
}

// Blocks a byte wide or less (the cursor and the markers) at every place within a byte
// and against the right edge, padding bits set, in both modes.
TEST(Primitives, NarrowBlocksMatchPixelAtATime) {
  std::mt19937 random(37);
  Screens s(random);
  for (int width = 1; width <= 8; ++width) {
    // The list covers each offset within a byte, a few places further along, and the last position
    // where the width still fits.
    for (const int x : {0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 300, 636, kScreenWidthPx - width}) {
      for (const bool exclusive_or : {true, false}) {
        const int height = 1 + int(random() % 8), y = int(random() % (kScreenHeightPx - height));
        std::vector<uint8_t> block(Graphics::block_size(width, height));
        // Sizes up to 8 fit in the low byte, and the bytes beside them are still zero from the
        // vector.
        block[0] = uint8_t(width), block[2] = uint8_t(height);
        for (size_t i = 4; i < block.size(); ++i) block[i] = uint8_t(random());
        // At x = 636 widths 5 to 8 would run past the edge, so those rounds are left out.
        if (x + width > kScreenWidthPx) continue;
        ASSERT_TRUE(s.g.put_block(float(x), float(y), block, exclusive_or ? PutMode::Xor : PutMode::Replace));
        exact::PutBlock(s.slow, 0, x, y, block, exclusive_or);
        ASSERT_TRUE(exact::SamePlanes(s.fast, s.slow)) << width << " px at " << x << (exclusive_or ? ", xor" : "");
      }
    }
  }
}

TEST(Primitives, PaintMatchesAFloodPixelAtATime) {
  std::mt19937 random(23);
  // Dense scribbles make many small regions; sparse ones a few large, ragged ones.
  for (int density : {2, 3, 9, 40}) {
    for (int round = 0; round < 12; ++round) {
      // Each round needs fresh screens, because a fill levels the very regions that the density is
      // meant to give.
      Screens s(random, density);
      const int page = int(random() % 2);
      s.fast.set_active_page(page);
      const Rect clip = random() % 2 ? Rect{0, 0, kScreenWidthPx - 1, kScreenHeightPx - 1} : RandomRect(random);
      s.g.set_clip(clip.x1, clip.y1, clip.x2, clip.y2);
      // From 1 to 40 bytes, so many tiles end in a part row that has to be completed with zeros.
      std::vector<uint8_t> tile(1 + random() % 40);
      for (uint8_t& byte : tile) byte = uint8_t(random());
      const uint8_t border = uint8_t(random() % 16);
      // The seed is kept inside the clip, where paint must succeed even if it lands on the border
      // colour.
      const int x = clip.x1 + int(random() % uint32_t(clip.x2 - clip.x1 + 1));
      const int y = clip.y1 + int(random() % uint32_t(clip.y2 - clip.y1 + 1));
      ASSERT_TRUE(s.g.paint(float(x), float(y), tile, border));
      exact::Paint(s.slow, page, clip.x1, clip.y1, clip.x2, clip.y2, x, y, tile, border);
      ASSERT_TRUE(exact::SamePlanes(s.fast, s.slow)) << "density " << density << " round " << round;
    }
  }
}

}  // namespace
}  // namespace kestrand::machine
