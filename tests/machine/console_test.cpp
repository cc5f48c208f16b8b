// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "machine/console.h"
#include "machine/font.h"

namespace kestrand::machine {
namespace {

// Prints through a Console and reads the result back from the Video underneath, in text mode and
// in 640x350 graphics. Console rows and columns count from 1 while Video cells, pixels and cursor
// count from 0, so the expected positions differ by one between the two. Graphics output goes to
// the page that is active at the time of the call.
TEST(ConsoleText, WritesCharactersInTheCurrentColours) {
  Video video;
  Console console(video);
  console.set_colours(14, 9);  // a background above 7 acts as its low three bits
  console.locate(3, 5);
  console.print("AB");
  EXPECT_EQ(video.cell(2, 4).character, 'A');
  EXPECT_EQ(video.cell(2, 5).character, 'B');
  // 9 & 7 = 1 in the high nibble and 14 in the low one give 0x1E.
  EXPECT_EQ(video.cell(2, 5).attribute, 0x1E);
  EXPECT_EQ(console.attribute_at(3, 6), 0x1E);
  EXPECT_EQ(console.row(), 3);
  EXPECT_EQ(console.column(), 7);
}

TEST(ConsoleText, WrapsAfterColumn80AndNeverScrolls) {
  Video video;
  Console console(video);
  console.locate(1, 79);
  console.print("xyz");
  EXPECT_EQ(console.character_at(1, 80), 'y');
  EXPECT_EQ(console.character_at(2, 1), 'z');
  EXPECT_EQ(console.row(), 2);
  EXPECT_EQ(console.column(), 2);
  console.locate(25, 79);
  // The b lands in column 80 and the c overwrites it there, since row 25 has no next row to wrap
  // to. Row 1 still holding its y shows that nothing scrolled.
  console.print("abc");
  EXPECT_EQ(console.character_at(25, 79), 'a');
  EXPECT_EQ(console.character_at(25, 80), 'c');
  EXPECT_EQ(console.character_at(1, 80), 'y');
  EXPECT_EQ(console.row(), 25);
  EXPECT_EQ(console.column(), 80);
  console.new_line();
  EXPECT_EQ(console.row(), 25);
  EXPECT_EQ(console.column(), 1);
}

TEST(ConsoleText, ClearRowsUsesTheCurrentColoursAndHomesToTheTopRow) {
  Video video;
  Console console(video);
  console.locate(5, 1);
  console.print("keep");
  console.locate(6, 1);
  console.print("gone");
  console.set_colours(7, 1);
  console.clear_rows(6, 25);
  EXPECT_EQ(console.character_at(5, 1), 'k');
  EXPECT_EQ(console.character_at(6, 1), ' ');
  // The last cell of the range takes background 1 and foreground 7, so a clear writes attributes
  // as well as blanks.
  EXPECT_EQ(console.attribute_at(25, 80), 0x17);
  EXPECT_EQ(console.row(), 6);
  EXPECT_EQ(console.column(), 1);
}

TEST(ConsoleGraphics, CellTakesGlyphInForegroundAndTheRestInBackground) {
  Video video;
  video.set_mode(VideoMode::Ega640x350);
  Console console(video);
  console.set_colours(14, 1);
  console.locate(2, 3);
  console.print("A");
  const auto& glyph = kGlyphs['A'];
  for (int line = 0; line < 14; ++line) {
    for (int bit = 0; bit < 8; ++bit) {
      // The top bit of a glyph byte is the leftmost pixel. Row 2, column 3 starts at x = 2 * 8 =
      // 16 and y = 1 * 14 = 14.
      const uint8_t expected = (glyph[line] >> (7 - bit) & 1) ? 14 : 1;
      ASSERT_EQ(video.pixel(0, 16 + bit, 14 + line), expected) << line << "," << bit;
    }
  }
  // The pixels just left and just right of the cell stay untouched.
  EXPECT_EQ(video.pixel(0, 15, 14), 0);
  EXPECT_EQ(video.pixel(0, 24, 27), 0);
  EXPECT_EQ(console.character_at(2, 3), 'A');
  EXPECT_EQ(video.graphics_cell(0, 1, 2).attribute, 0x1E);
}

TEST(ConsoleGraphics, WritesOnTheActivePageOnly) {
  Video video;
  video.set_mode(VideoMode::Ega640x350);
  Console console(video);
  video.set_active_page(1);
  console.set_colours(15, 4);
  console.clear_screen();
  console.print("H");
  EXPECT_EQ(video.pixel(1, 639, 349), 4);
  EXPECT_EQ(video.pixel(0, 639, 349), 0);
  EXPECT_EQ(video.graphics_cell(1, 0, 0).character, 'H');
  EXPECT_EQ(video.graphics_cell(0, 0, 0).character, ' ');
  video.set_active_page(0);
  // The same call that would find H on page 1 now reads page 0.
  EXPECT_EQ(console.character_at(1, 1), ' ');
}

TEST(ConsoleCursor, VisibilityAndShapeReachTheVideoCursor) {
  Video video;
  Console console(video);
  console.show_cursor(true);
  console.set_cursor_shape(0, 13);
  console.locate(4, 9);
  EXPECT_TRUE(video.cursor().visible);
  EXPECT_EQ(video.cursor().start_line, 0);
  EXPECT_EQ(video.cursor().end_line, 13);
  EXPECT_EQ(video.cursor().row, 3);
  EXPECT_EQ(video.cursor().column, 8);
}

TEST(ConsoleCursor, ShapesForEightLineCellsKeepTheirPlaceAtTheBottomOfTheCell) {
  Video video;
  Console console(video);
  console.set_cursor_shape(6, 7);  // underline
  EXPECT_EQ(video.cursor().start_line, 12);
  EXPECT_EQ(video.cursor().end_line, 13);
  console.set_cursor_shape(3, 7);  // lower half
  EXPECT_EQ(video.cursor().start_line, 9);
  EXPECT_EQ(video.cursor().end_line, 13);
}

}  // namespace
}  // namespace kestrand::machine
