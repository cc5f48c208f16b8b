// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/menu_select.h"
#include "support/text_screen.h"

namespace kestrand::testing {
namespace {

// Each column is that of the blank before an item, and a cell is its text with a blank on both
// sides: "New Drawing" has 11 letters and covers columns 16 to 28.
const std::vector<int16_t> kColumns = {16, 32, 48, 58};
const std::vector<std::string> kItems = {"New Drawing", "Load Drawing", "Set Up", "QUIT"};
constexpr int kRow = 3;

// MenuSelect is given columns but no row, so the cursor is put on the menu's row first. Colour 2
// on 0 makes the highlight 0 on 2, which highlighted() looks for.
struct MenuBench : ScreensBench {
  MenuBench() {
    pc.console.set_colours(2, 0);
    pc.console.locate(kRow, 1);
  }
  // Turns the chosen index into its text; an empty string stands for a menu left without a choice.
  // Keys and mouse actions must be scheduled before this call, which returns only when the menu
  // ends.
  std::string run(const std::vector<std::string>& items = kItems,
                  const std::vector<int16_t>& columns = kColumns) {
    Terminal terminal = TerminalOf(pc);
    const std::optional<size_t> chosen = MenuSelect(terminal, columns, items);
    return chosen ? items[*chosen] : std::string();
  }
  // The item whose first cell shows the highlight, or -1.
  int highlighted(const std::vector<int16_t>& columns = kColumns) const {
    int found = -1;
    for (size_t i = 0; i < columns.size(); ++i) {
      // Compares with the exchanged form of the bench's own colours, so it finds nothing in a test
      // that sets others.
      if (attribute(kRow, columns[i]) == Attribute(0, 2)) found = int(i);
    }
    return found;
  }
};

TEST(MenuSelect, DrawsEveryItemInItsCellAndHighlightsTheFirst) {
  MenuBench b;
  b.type("\r");
  EXPECT_EQ(b.run(), "New Drawing");
  EXPECT_EQ(b.row_text(kRow, 16, 13), " New Drawing ");
  EXPECT_EQ(b.row_text(kRow, 32, 14), " Load Drawing ");
  EXPECT_EQ(b.row_text(kRow, 48, 8), " Set Up ");
  EXPECT_EQ(b.row_text(kRow, 58, 6), " QUIT ");
  for (int c = 16; c <= 28; ++c) EXPECT_EQ(b.attribute(kRow, c), Attribute(0, 2)) << c;
  for (int c = 32; c <= 45; ++c) EXPECT_EQ(b.attribute(kRow, c), Attribute(2, 0)) << c;
  // Afterwards the normal colours are current, cursor and pointer hidden.
  EXPECT_EQ(b.pc.console.foreground(), 2);
  EXPECT_EQ(b.pc.console.background(), 0);
  EXPECT_FALSE(b.pc.video.cursor().visible);
  EXPECT_FALSE(b.pc.mouse.pointer_visible());
}

TEST(MenuSelect, ArrowsAndTabsMoveTheHighlightAndWrapAround) {
  struct Case {
    std::vector<uint8_t> scans;  // 0 stands for Tab
    std::string chosen;
  };
  // The four items form a ring: Left from the first reaches QUIT, and four steps right come back
  // to the start. Two steps land on Set Up in either direction, so Tab and the extended Tab key
  // give the same item. Up, Down and F1 leave the highlight where it is.
  const Case cases[] = {
      {{machine::scan::kRight}, "Load Drawing"},
      {{0, 0}, "Set Up"},
      {{machine::scan::kLeft}, "QUIT"},
      {{machine::scan::kTab, machine::scan::kTab}, "Set Up"},
      {{machine::scan::kRight, machine::scan::kRight, machine::scan::kRight, machine::scan::kRight}, "New Drawing"},
      {{machine::scan::kRight, machine::scan::kLeft, machine::scan::kLeft}, "QUIT"},
      {{machine::scan::kUp, machine::scan::kDown, machine::scan::kF1}, "New Drawing"},
  };
  for (const Case& c : cases) {
    MenuBench b;
    for (uint8_t scan : c.scans) {
      // Tab is an ordinary character here, so it is typed and not sent as a scan code.
      if (scan == 0) b.type("\t"); else b.extended(scan);
    }
    b.type("\r");
    EXPECT_EQ(b.run(), c.chosen);
  }
}

TEST(MenuSelect, ASingleItemStaysHighlightedWhicheverWayItMoves) {
  MenuBench b;
  b.extended(machine::scan::kRight).extended(machine::scan::kLeft).type("\r");
  EXPECT_EQ(b.run({"Only"}, {10}), "Only");
  EXPECT_EQ(b.attribute(kRow, 10), Attribute(0, 2));
}

TEST(MenuSelect, AFirstLetterChoosesAtOnceInEitherCase) {
  struct Case {
    std::vector<std::string> items;
    std::string typed;
    std::string chosen;
  };
  const Case cases[] = {
      {kItems, "l", "Load Drawing"},
      {kItems, "Q", "QUIT"},
      {kItems, "s", "Set Up"},
      // The lower index wins; a lower-case first letter answers to its letter ("cm" to C);
      // others are ignored.
      {{"Alpha", "Also", "beta"}, "a", "Alpha"},
      {{"Alpha", "Also", "beta"}, "b", "beta"},
      {{"Alpha", "Also", "beta"}, "x\r", "Alpha"},
      {kItems, "x\r", "New Drawing"},
  };
  for (const Case& c : cases) {
    MenuBench b;
    b.type(c.typed);
    std::vector<int16_t> columns;
    // Gives columns 10, 22, 34 and so on for any number of items; only the returned choice is
    // checked.
    for (size_t i = 0; i < c.items.size(); ++i) columns.push_back(int16_t(10 + 12 * i));
    EXPECT_EQ(b.run(c.items, columns), c.chosen) << c.typed;
    // The typed keys are due within 40 ms. A menu still waiting after them would run into the
    // host's three idle seconds, well past this limit.
    EXPECT_TRUE(b.host.now_us() < 2'000'000) << "chosen without waiting for Enter";
  }
}

TEST(MenuSelect, ALetterChoiceLeavesTheChosenItemHighlighted) {
  MenuBench b;
  b.type("q");
  EXPECT_EQ(b.run(), "QUIT");
  EXPECT_EQ(b.highlighted(), 3);
}

TEST(MenuSelect, EscReturnsNothingAndTheNextCallStartsOnTheFirstItem) {
  MenuBench b;
  b.extended(machine::scan::kRight).extended(machine::scan::kRight).type("\x1b");
  EXPECT_EQ(b.run(), "");
  // Esc leaves the highlight on the item it had reached, here two steps right of the first.
  EXPECT_EQ(b.highlighted(), 2);
  b.type("\r");
  // Puts the cursor back on the menu's row, so that the second menu is drawn over the first.
  b.pc.console.locate(kRow, 1);
  EXPECT_EQ(b.run(), "New Drawing");
}

TEST(MenuSelect, TheHighlightExchangesTheCallersColours) {
  MenuBench b;
  b.pc.console.set_colours(14, 1);
  b.type("\r");
  b.run();
  // Yellow as a background shows as its low three bits: brown.
  EXPECT_EQ(b.attribute(kRow, 16), Attribute(1, 6));
  EXPECT_EQ(b.attribute(kRow, 32), Attribute(14, 1));
  EXPECT_EQ(b.pc.console.foreground(), 14);
  EXPECT_EQ(b.pc.console.background(), 1);
}

TEST(MenuSelect, HoldingTheButtonOverAnItemHighlightsItButNeverChoosesIt) {
  MenuBench b;
  // Column 50 lies in the cell of Set Up, which covers 48 to 55. The button stays down for 1.5
  // seconds, and Esc then ends the menu without a choice.
  b.point_at(kRow, 50).left_button(true).wait(1500);
  b.type("\x1b");
  EXPECT_EQ(b.run(), "");
  EXPECT_EQ(b.highlighted(), 2);
}

TEST(MenuSelect, ADoubleClickOnAnItemChoosesIt) {
  MenuBench b;
  // Both edges of the cell belong to it: column 58 is the blank before QUIT, 63 the one after.
  for (int column : {58, 63}) {
    b.pc.console.locate(kRow, 1);
    // The second press comes 120 ms after the first, with a release between them. The last release
    // leaves the button up for the next round, which uses the same bench.
    b.point_at(kRow, column).left_button(true).left_button(false, 60).left_button(true, 60);
    b.left_button(false, 60);
    EXPECT_EQ(b.run(), "QUIT") << column;
  }
}

TEST(MenuSelect, ClicksOffTheMenuRowOrBetweenCellsAreIgnored) {
  // One row below New Drawing, then the gap between column 28, where the first cell ends, and 32,
  // where the second begins, then right of QUIT, whose cell ends at 63.
  for (auto [row, column] : {std::pair{kRow + 1, 20}, std::pair{kRow, 30}, std::pair{kRow, 70}}) {
    MenuBench b;
    b.point_at(row, column);
    // Three quick clicks, 80 ms apart, would count as a double click over an item. The Enter that
    // follows must still choose the first one.
    for (int i = 0; i < 3; ++i) b.left_button(true, 40).left_button(false, 40);
    b.wait(500).type("\r");
    EXPECT_EQ(b.run(), "New Drawing") << row << "," << column;
  }
}

}  // namespace
}  // namespace kestrand::testing
