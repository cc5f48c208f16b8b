// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/screen/pointer_overlay.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/fake_host.h"

namespace kestrand::host {
namespace {

using namespace machine;

// The editor's cross-hair: screen mask words, then pointer mask words; hot spot 8, 7.
constexpr std::array<uint16_t, 32> kCrossHair = {
    0xFF7F, 0xFF7F, 0xFF7F, 0xFF7F, 0xFF7F, 0xFF7F, 0xFFFF, 0x81C0,
    0xFF7F, 0xFF7F, 0xFF7F, 0xFF7F, 0xFF7F, 0xFF7F, 0xFF7F, 0xFFFF,
    0x0080, 0x0080, 0x0080, 0x0080, 0x0080, 0x0080, 0x0000, 0x7E3F,
    0x0000, 0x0080, 0x0080, 0x0080, 0x0080, 0x0080, 0x0080, 0x0000,
};

// Draws the mouse pointer or the text cursor into a frame filled with known colours, then compares
// pixels with values worked out by hand. Each test sets the video mode first, sets up the mouse or
// cursor, and calls the drawing function last, because that call reads their state at that moment.
// The mouse holds on to the host and video declared before it, so the member order matters.
struct PointerOverlay : ::testing::Test {
  testing::FakeHost host;
  Video video;
  Mouse mouse{host, video};
  std::unique_ptr<Frame> frame = std::make_unique<Frame>();

  void graphics_screen(uint8_t colour) {
    video.set_mode(VideoMode::Ega640x350);
    mouse.reset();
    frame->pixels.fill(colour);
    frame->text_mode = false;
  }
  uint8_t at(int x, int y) const { return frame->pixels[size_t(y) * kScreenWidthPx + x]; }
};

TEST_F(PointerOverlay, CrossHairIsWhiteAroundTheHotSpotWithAGapAndOneBlackPixel) {
  graphics_screen(2);
  mouse.set_graphics_pointer(8, 7, kCrossHair);
  mouse.show();
  mouse.move_to(100, 50);
  DrawPointer(*frame, mouse);
  for (int y = 0; y < kScreenHeightPx; ++y) {
    for (int x = 0; x < kScreenWidthPx; ++x) {
      const int column = x - 92, row = y - 43;  // pointer cell 0,0 is 8 left, 7 up
      // The highest bit of a mask word is the leftmost column, so 0x0080 lights column 8. It
      // stands in pointer rows 0 to 5 and 9 to 14, which gives the two upright bars.
      const bool vertical = column == 8 && ((row >= 0 && row <= 5) || (row >= 9 && row <= 14));
      // Row 7 is 0x7E3F: bits 14 to 9 are columns 1 to 6 and bits 5 to 0 are columns 10 to 15.
      const bool horizontal = row == 7 && ((column >= 1 && column <= 6) || (column >= 10 && column <= 15));
      // A cleared screen bit with a set pointer bit gives white, and with a clear one gives black,
      // as in row 8. Where the screen bit is set and the pointer bit clear, the background 2
      // stays.
      const uint8_t expected = vertical || horizontal ? 15 : (column == 8 && row == 8) ? 0 : 2;
      ASSERT_EQ(at(x, y), expected) << x << "," << y;
    }
  }
}

TEST_F(PointerOverlay, KeptScreenWithASetPointerBitIsInverted) {
  graphics_screen(2);
  std::array<uint16_t, 32> masks{};
  masks.fill(0xFFFF);                        // keep the screen everywhere...
  // Words 16 to 31 are the pointer mask, so this sets the leftmost bit in all sixteen rows.
  for (int row = 16; row < 32; ++row) masks[row] = 0x8000;  // ...and flip column 0
  mouse.set_graphics_pointer(0, 0, masks);
  mouse.show();
  mouse.move_to(10, 10);
  DrawPointer(*frame, mouse);
  EXPECT_EQ(at(10, 10), 2 ^ 15);
  // Row 15 is the last of the pointer, at y = 10 + 15; y = 26 must already be untouched.
  EXPECT_EQ(at(10, 25), 2 ^ 15);
  EXPECT_EQ(at(11, 10), 2);
  EXPECT_EQ(at(10, 26), 2);
}

TEST_F(PointerOverlay, PointerAtTheCornerIsClippedToTheScreen) {
  graphics_screen(2);
  mouse.set_graphics_pointer(8, 7, kCrossHair);
  mouse.show();
  mouse.move_to(0, 0);
  DrawPointer(*frame, mouse);
  // With the hot spot at 0,0 a screen pixel shows pointer column x + 8 and row y + 7, so the first
  // seven rows and eight columns fall off the screen.
  EXPECT_EQ(at(0, 0), 2);   // the gap around the hot spot
  EXPECT_EQ(at(0, 1), 0);   // the black pixel below it
  EXPECT_EQ(at(0, 2), 15);  // the lower bar
  EXPECT_EQ(at(3, 0), 15);  // the right arm
  EXPECT_EQ(at(0, 8), 2);   // below the lower bar
}

TEST_F(PointerOverlay, HiddenPointerLeavesThePictureAlone) {
  graphics_screen(2);
  mouse.set_graphics_pointer(8, 7, kCrossHair);
  mouse.move_to(100, 50);
  DrawPointer(*frame, mouse);  // reset leaves it hidden
  for (uint8_t pixel : frame->pixels) ASSERT_EQ(pixel, 2);
}

TEST_F(PointerOverlay, OnTheTextScreenTheCellUnderThePointerIsInverted) {
  video.set_mode(VideoMode::Text80x25);
  mouse.reset();
  mouse.show();
  mouse.move_to(10 * 8 + 5, 5 * 8 + 7);  // column 10, row 5
  frame->text_mode = true;
  frame->pixels.fill(1);
  // One column in a second colour shows that each pixel is flipped by itself: 14 becomes 9 while 1
  // becomes 6.
  for (int line = 0; line < kCellHeightPx; ++line) frame->pixels[size_t(5 * 14 + line) * 640 + 80] = 14;
  DrawPointer(*frame, mouse);
  for (int y = 0; y < kScreenHeightPx; ++y) {
    for (int x = 0; x < kScreenWidthPx; ++x) {
      const bool in_cell = x >= 80 && x < 88 && y >= 70 && y < 84;
      const uint8_t before = (in_cell && x == 80) ? 14 : 1;
      // The attribute's colours lose their low three bits to the flip, keeping intensity.
      ASSERT_EQ(at(x, y), in_cell ? (before ^ 7) : before) << x << "," << y;
    }
  }
}

TEST_F(PointerOverlay, TextCursorFillsTheScanLinesItWasGivenInTheCellsForeground) {
  video.set_mode(VideoMode::Text80x25);
  video.cell(2, 3).attribute = 0x1E;  // yellow on blue
  const struct {
    uint8_t start, end;
    bool visible;
    uint16_t lit_lines;  // bit n: scan line n
  } cases[] = {
      {12, 13, true, 0x3000},
      {0, 13, true, 0x3FFF},
      {11, 1, true, 0x3803},  // the EGA splits a cursor that ends above its start
      {12, 13, false, 0},
  };
  for (const auto& c : cases) {
    // Refilling wipes the cursor of the case before, which would otherwise count as lit.
    frame->pixels.fill(1);
    frame->text_mode = true;
    frame->cursor = {2, 3, c.visible, c.start, c.end};
    DrawTextCursor(*frame, video);
    for (int line = 0; line < kCellHeightPx; ++line) {
      const uint8_t expected = (c.lit_lines >> line & 1) ? 14 : 1;
      // Row 2, column 3 starts at x = 3 * 8 = 24 and y = 2 * 14 = 28.
      for (int x = 24; x < 32; ++x) EXPECT_EQ(at(x, 28 + line), expected) << int(c.start) << "-" << int(c.end);
    }
    EXPECT_EQ(at(23, 28 + 13), 1);
    EXPECT_EQ(at(32, 28 + 13), 1);
  }
}

TEST_F(PointerOverlay, NoTextCursorOnTheGraphicsScreen) {
  graphics_screen(0);
  // The cursor is visible and full height, so only the graphics mode can keep it off the picture.
  frame->cursor = {2, 3, true, 0, 13};
  DrawTextCursor(*frame, video);
  for (uint8_t pixel : frame->pixels) ASSERT_EQ(pixel, 0);
}

}  // namespace
}  // namespace kestrand::host
