// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "support/fresh_drawing.h"
#include "ui/key.h"
#include "editor/editor_session.h"
#include "editor/help.h"
#include "drawing/graphics_screen.h"
#include "ui/mouse.h"

namespace kestrand::testing {
namespace {

// A fresh drawing 100 feet wide.
struct Bench : FreshDrawing {
  Bench() : FreshDrawing(100) {}
};

using Grid = std::array<std::string, 25>;  // characters of rows 1 to 25

struct Cells {
  Grid characters;
  std::array<std::array<uint8_t, 80>, 25> attributes{};
};

// Rows and columns count from 0 here, unlike the 1-based positions in the table of texts.
Cells PageCells(const machine::Video& video, int page) {
  Cells cells;
  for (int r = 0; r < 25; ++r) {
    cells.characters[r].resize(80);
    for (int c = 0; c < 80; ++c) {
      // The cast gives frame codes above 127 the same char value that the expected page uses, so
      // the strings compare equal.
      cells.characters[r][c] = char(video.graphics_cell(page, r, c).character);
      cells.attributes[r][c] = video.graphics_cell(page, r, c).attribute;
    }
  }
  return cells;
}

struct Text {
  int row, column;
  const char* text;
  uint8_t attribute;
};

// Cells that neither this table nor the frame covers must be blank. On a feet drawing that
// includes columns 6 to 43 of row 15, where a metres page has its step sizes.
const Text kTexts[] = {
    {1, 25, "<<< KESTRAND - Help Screen >>>", 0x0B},
    {3, 6, "F1 = Help screen                      B = Draw Box", 0x0F},
    {5, 6, "F2 = Save under current name          Alt-B = Draw Dotted Box", 0x0F},
    {7, 6, "F3 = Save under different name        Alt-1...0 = Paint (10 patterns)", 0x0F},
    {9, 6, "F4 = Load Drawing                     T = Insert Text", 0x0F},
    {11, 6, "F5 = Revert to Saved", 0x0F},
    {13, 6, "F10 = Print Screen                    Backspace = Undo", 0x0F},
    {15, 44, "M = Move Start Point", 0x0F},
    {17, 6, "L = Draw Solid Line                   C = Return to Center of Screen", 0x0F},
    {19, 6, "Alt-L = Draw Dotted Line              * = Re-use Previous Start Point", 0x0F},
    {21, 6, "E = Erase Line                        G = Return to Grid", 0x0F},
    {23, 6, "Alt-E = Erase Block                   Q = Quit to opening screen", 0x0F},
    {25, 21, " Press any key to return to program... ", 0x0C},
};

// The help page as it must look: a yellow double frame, the title, the key lines, the footer.
void ExpectHelpPage(const Cells& shown) {
  Grid chars;
  std::array<std::array<int, 80>, 25> attributes;
  for (auto& row : attributes) row.fill(-1);  // blanks of the cleared page: any colour
  for (int r = 0; r < 25; ++r) chars[r] = std::string(80, ' ');
  // Takes 1-based positions, and a later call overwrites an earlier one. The texts therefore
  // follow the frame: the title replaces columns 25 to 54 of the top edge, and the footer part of
  // the bottom edge.
  auto put = [&](int row, int column, char c, int attribute) {
    chars[row - 1][column - 1] = c;
    attributes[row - 1][column - 1] = attribute;
  };
  // The codes are the double-line characters of code page 437: 205 horizontal, 186 vertical, and
  // 201, 187, 200 and 188 for the corners.
  for (int c = 2; c <= 79; ++c) put(1, c, char(205), 0x0E), put(25, c, char(205), 0x0E);
  for (int r = 2; r <= 24; ++r) put(r, 1, char(186), 0x0E), put(r, 80, char(186), 0x0E);
  put(1, 1, char(201), 0x0E), put(1, 80, char(187), 0x0E);
  put(25, 1, char(200), 0x0E), put(25, 80, char(188), 0x0E);
  for (const Text& t : kTexts) {
    const std::string text = t.text;
    for (size_t i = 0; i < text.size(); ++i) put(t.row, t.column + int(i), text[i], t.attribute);
  }
  for (int r = 0; r < 25; ++r) {
    // Characters are compared over the whole page, so stray text fails the test, but attributes
    // only where something was put.
    EXPECT_EQ(shown.characters[r], chars[r]) << "row " << r + 1;
    for (int c = 0; c < 80; ++c) {
      if (attributes[r][c] < 0) continue;
      EXPECT_EQ(shown.attributes[r][c], attributes[r][c]) << r + 1 << "," << c + 1;
    }
  }
}

// Captures the help page while ShowHelp waits for its key, because page 0 is showing again once it
// returns. The poll hook holds the address of this object, so a copy of the bench would still
// write to the original.
struct HelpBench : Bench {
  Cells seen;
  int visible_page_seen = -1;
  // Starts empty, since no page is composed yet, and lives in the bench so that it carries over
  // from one show_help call to the next.
  std::optional<Unit> help_page_drawn;

  HelpBench() {
    host.feed(pc.keyboard, {});
    host.on_poll = [this](machine::PollKind kind) {
      if (kind != machine::PollKind::Keyboard) return;
      visible_page_seen = pc.video.visible_page();
      seen = PageCells(pc.video, 1);
    };
  }
  void show_help(char key) {
    // The key has to be supplied before the call, which does not return without one.
    host.feed_more({uint8_t(key), 0});
    ShowHelp(pc, help_page_drawn, drawing.scale.unit);
  }
};

TEST(Help, ShowsTheKeySummaryOnPageOne) {
  HelpBench b;
  b.show_help(' ');
  EXPECT_EQ(b.visible_page_seen, 1);
  ExpectHelpPage(b.seen);
}

TEST(Help, LeavesTheDrawingSpritesAndStatusRowAsTheyWere) {
  HelpBench b;
  // Gives the screen something to lose: lines in plane 1, a cursor sprite away from its first
  // place and a read-out in the status row.
  b.box(50, 60, 300, 200);
  b.move_cursor(100, 100);
  ShowLineLength(b.pc, b.drawing);
  ASSERT_EQ(b.pc.video.pixel(0, 100, 100), 12);  // the cursor sprite's tip
  const Planes planes = CopyPlanes(b.pc.video, 0);
  const Cells cells = PageCells(b.pc.video, 0);

  b.show_help('x');

  EXPECT_EQ(CopyPlanes(b.pc.video, 0), planes);
  EXPECT_EQ(PageCells(b.pc.video, 0).characters, cells.characters);
  EXPECT_EQ(PageCells(b.pc.video, 0).attributes, cells.attributes);
  // Both pages matter: with page 1 still active, later drawing would go to the hidden help page
  // even though page 0 is showing.
  EXPECT_EQ(b.pc.video.visible_page(), 0);
  EXPECT_EQ(b.pc.video.active_page(), 0);
  EXPECT_EQ(b.pc.console.foreground(), 4);
  EXPECT_EQ(b.pc.console.background(), 0);
}

TEST(Help, ConsumesTheKeyThatLeavesIt) {
  HelpBench b;
  // Both keys are waiting before help opens. Taking L and leaving M shows that exactly one key is
  // consumed and the rest of the buffer is not flushed.
  b.pc.keyboard.push({'L', 0x26});
  b.pc.keyboard.push({'M', 0x32});
  ShowHelp(b.pc, b.help_page_drawn, b.drawing.scale.unit);
  EXPECT_EQ(b.pc.keyboard.read()->character, 'M');
  EXPECT_TRUE(b.pc.keyboard.buffer_empty());
}

TEST(Help, PageIsComposedOnceAndAgainOnlyAfterTheGraphicsModeIsSet) {
  HelpBench b;
  b.show_help('a');
  // A mark on the page survives the second F1: the page is shown, not composed again.
  b.pc.video.set_pixel(1, 320, 100, 9);
  b.show_help('b');
  ExpectHelpPage(b.seen);
  // The mark falls in row 8, column 41 (100 / 14 = 7 and 320 / 8 = 40, counted from 0), where the
  // page is blank, so clearing the page for a new composition would remove it.
  EXPECT_EQ(b.pc.video.pixel(1, 320, 100), 9);

  // Leaving for the opening menu and starting a new drawing sets the mode twice, and the
  // editor starts afresh on it.
  b.pc.video.set_mode(machine::VideoMode::Text80x25);
  // The unit is feet again, so a change of unit cannot be what causes the page to be composed
  // anew.
  OpenNewDrawing(b.pc, b.drawing, 16, Unit::Feet);
  ConfigStore config;
  bool printer_used = false;
  const EditorSession next{b.pc, b.drawing, config, printer_used};
  // Takes the value a new session really starts with instead of resetting it by hand, so the test
  // also fails if a session starts out believing its page is composed.
  b.help_page_drawn = next.help_page_drawn;
  b.show_help('c');
  EXPECT_EQ(b.visible_page_seen, 1);
  ExpectHelpPage(b.seen);
}

// A drawing of another unit loaded in the same editing (F4) gets its own page.
TEST(Help, PageIsComposedAgainForADrawingOfAnotherUnit) {
  HelpBench b;
  b.show_help('a');
  ExpectHelpPage(b.seen);
  // No mode is set here, so the unit is the one thing that differs from the first call.
  b.drawing.scale.unit = Unit::Metres;
  b.show_help('b');
  // Row 15 from column 6, 38 characters wide, which ends just before the right-hand entry at
  // column 44.
  EXPECT_EQ(b.seen.characters[14].substr(5, 38), "Arrows = 1 m    Keypad 1...9 = 10 cm  ");
  b.drawing.scale.unit = Unit::Feet;
  b.show_help('c');
  // Going back to feet must compose the page once more and leave no metres text behind, which the
  // comparison of whole rows would catch.
  ExpectHelpPage(b.seen);
}

}  // namespace
}  // namespace kestrand::testing
