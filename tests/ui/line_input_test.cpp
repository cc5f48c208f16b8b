// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/line_input.h"
#include "support/text_screen.h"

namespace kestrand::testing {
namespace {

constexpr int kRow = 9;

// A typed key: a character, or an extended key given by its scan code.
struct Key {
  uint8_t character = 0;
  uint8_t scan = 0;
};
using Keys = std::vector<Key>;

// The cast keeps characters above 127 as they are: "\xff" becomes 255 and not a negative number.
Keys Chars(const std::string& text) {
  Keys keys;
  for (char c : text) keys.push_back({uint8_t(c), 0});
  return keys;
}
Keys operator+(Keys a, const Keys& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
const Keys kEnter = Chars("\r"), kBackspace = Chars("\b");
Keys Ext(uint8_t scan) { return {{0, scan}}; }

// Collects what a field returns. The text goes into LineInput and its result comes back into the
// same member, so a test can call the field again on what the last call left, with the same screen
// and cursor.
struct FieldBench : ScreensBench {
  int16_t exit_key = 0;
  std::string text;

  FieldBench& press(const Keys& keys) {
    for (const Key& k : keys) {
      // The key is captured by value because the action runs later, when the list given to press
      // may be gone.
      host.then(20, [this, k] { pc.keyboard.push({k.character, k.scan}); });
    }
    return *this;
  }

  // Runs a field on row 9 with the cursor left at `cursor_column`.
  void run(const std::string& initial, int first, int last, int cursor_column, const Keys& keys = {}) {
    // The keys are scheduled before the field starts, since LineInput returns only when the entry
    // has ended. Actions that a test scheduled earlier come first.
    press(keys);
    text = initial;
    pc.console.set_colours(2, 0);
    pc.console.locate(kRow, cursor_column);
    field(first, last);
  }

  // Split from run so that a test can choose the colours, the cursor and the screen mode itself
  // before the field starts.
  void field(int first, int last) {
    Terminal terminal = TerminalOf(pc);
    const LineInputResult result = LineInput(terminal, text, first, last);
    text = result.text;
    exit_key = result.ExitKey.code();
  }
};

// An exit key is the character itself when the ending key has one, and the negated scan code when
// it is an extended key: Enter gives 13, Left gives -75. The two ranges cannot meet, so one number
// tells them apart.
TEST(LineInput, EditingKeysAndEndingRules) {
  struct Case {
    const char* what;
    std::string initial;
    int cursor_column;  // the field covers columns 27 to 29
    Keys keys;
    std::string text;
    int16_t exit_key;
  };
  // With three columns, "123" fills 27, 28 and 29, and the 3 is stored and also returned as the
  // exit key. "ABC" with the cursor at 29 and a Backspace blanks column 28, which gives "A C"; in
  // insert mode the C moves left instead and gives "AC".
  const Case cases[] = {
      {"typing into the last position ends the entry", "", 27, Chars("123"), "123", '3'},
      {"Enter ends the entry", "", 27, Chars("4") + kEnter, "4", 13},
      {"Backspace on the first position", "AB", 27, kBackspace, "AB", 8},
      {"Left on the first position", "AB", 27, Ext(machine::scan::kLeft), "AB", -75},
      {"Right on the last position", "AB", 29, Ext(machine::scan::kRight), "AB", -77},
      {"Backspace blanks the character before", "ABC", 29, kBackspace + kEnter, "A C", 13},
      {"Backspace in insert mode closes the gap", "ABC", 29,
       Ext(machine::scan::kIns) + kBackspace + kEnter, "AC", 13},
      {"Delete closes the gap in overwrite mode", "ABC", 27, Ext(machine::scan::kDel) + kEnter, "BC", 13},
      {"Home goes to the first position", "ABC", 29, Ext(machine::scan::kHome) + Chars("X") + kEnter, "XBC",
       13},
      {"End goes behind the last character", "AB", 27, Ext(machine::scan::kEnd) + Chars("X"), "ABX", 'X'},
      {"End in a full field stays on the last character", "ABC", 27, Ext(machine::scan::kEnd) + Chars("X"),
       "ABX", 'X'},
      {"End in a blank field goes to the first position", "", 28, Ext(machine::scan::kEnd) + Chars("Y") + kEnter,
       "Y", 13},
      {"insert mode drops the last character of a full field", "ABC", 27,
       Ext(machine::scan::kIns) + Chars("X") + kEnter, "XAB", 13},
      {"a single character starts the cursor behind it", "A", 27, Chars("B") + kEnter, "AB", 13},
      {"leading blanks are kept", " A", 27, kEnter, " A", 13},
      {"a text longer than the field is cut to it", "ABCDE", 27, kEnter, "ABC", 13},
      {"a cursor left of the field starts on its first position", "AB", 10, Chars("X") + kEnter,
       "XB", 13},
      {"Tab ends the entry", "AB", 27, Chars("\t"), "AB", 9},
      {"Esc ends the entry", "AB", 27, Chars("\x1b"), "AB", 27},
      {"a control character ends the entry", "AB", 27, Chars("\x01"), "AB", 1},
      {"character 255 ends the entry", "AB", 27, Chars("\xff"), "AB", 255},
      {"character 254 is typed", "", 27, Chars("\xfe") + kEnter, "\xfe", 13},
      {"Up ends the entry", "AB", 28, Ext(machine::scan::kUp), "AB", -72},
      {"F1 ends the entry", "AB", 28, Ext(machine::scan::kF1), "AB", -59},
  };
  for (const Case& c : cases) {
    // A new bench for each case keeps insert mode, the cursor shape and unread keys from reaching
    // the next one.
    FieldBench b;
    b.run(c.initial, 27, 29, c.cursor_column, c.keys);
    EXPECT_EQ(b.text, c.text) << c.what;
    EXPECT_EQ(b.exit_key, c.exit_key) << c.what;
    // The screen must agree with the result, with blanks in the unused columns: "BC" is shown as
    // "BC ".
    EXPECT_EQ(b.row_text(kRow, 27, 3), (c.text + "   ").substr(0, 3)) << c.what;
    EXPECT_FALSE(b.pc.video.cursor().visible) << c.what;
  }
}

TEST(LineInput, AFullFieldCalledAgainStartsOnItsLastCharacter) {
  FieldBench b;
  // The third character leaves the cursor in column 30, one past the field.
  b.run("", 27, 29, 27, Chars("123"));
  ASSERT_EQ(b.exit_key, '3');
  // The caller leaves the cursor where the field left it, behind the field.
  b.run(b.text, 27, 29, b.pc.console.column(), Chars("9"));
  // The 9 replaced the 3 in column 29, so the second call began on the last character and not
  // behind it. Typing there ends the entry again.
  EXPECT_EQ(b.text, "129");
  b.run(b.text, 27, 29, b.pc.console.column(), kEnter);
  EXPECT_EQ(b.text, "129");
  EXPECT_EQ(b.exit_key, 13);
}

TEST(LineInput, AOneColumnFieldWithItsCharacterKeepsIt) {
  // The cursor starts behind the field's only character, where a typed character has no
  // place; Backspace still reaches the character.
  FieldBench b;
  b.run("A", 35, 35, 35, Chars("B"));
  EXPECT_EQ(b.text, "A");
  // The B is not stored, but it still ends the entry and is reported, so a caller can see which
  // key it was.
  EXPECT_EQ(b.exit_key, 'B');
  b.run("A", 35, 35, 35, kBackspace + kEnter);
  EXPECT_EQ(b.text, "");
  EXPECT_EQ(b.exit_key, 13);
}

TEST(LineInput, AFieldWithNoColumnsEndsAsIfCancelled) {
  FieldBench b;
  // The last column lies before the first, which leaves no cell to edit. The result is the exit
  // key of Esc with the text unchanged, and the scheduled keys are never reached.
  b.run("keep", 35, 34, 35, Chars("X\r"));
  EXPECT_EQ(b.exit_key, 27);
  EXPECT_EQ(b.text, "keep");
  EXPECT_EQ(b.row_text(kRow, 30, 10), std::string(10, ' '));
  EXPECT_EQ(b.host.now_us(), 0u) << "the keyboard may not even be polled";
}

TEST(LineInput, WritesTheFieldInTheCurrentColours) {
  FieldBench b;
  b.pc.console.set_colours(14, 1);
  b.pc.console.locate(kRow, 27);
  b.text = "AB";
  b.host.then(20, [&] { b.pc.keyboard.push({'\r', 0}); });
  b.field(27, 30);
  // Read from column 26, one before the field, to 31, one after it. The blanks in 29 and 30 belong
  // to the field and carry its colours; column 31 keeps the old ones.
  EXPECT_EQ(b.row_text(kRow, 26, 6), " AB   ");
  for (int c = 27; c <= 30; ++c) EXPECT_EQ(b.attribute(kRow, c), Attribute(14, 1)) << c;
  EXPECT_EQ(b.attribute(kRow, 31), Attribute(7, 0));
}

TEST(LineInput, InsertTogglesTheCursorShapeWhichOutlastsTheField) {
  FieldBench b;
  int start_line = -1, end_line = -1;
  // Ins comes at 20 ms and this look at 60 ms. The Enter that run adds follows at 80 ms, so the
  // shape is read while the field is still waiting.
  b.press(Ext(machine::scan::kIns)).host.then(40, [&] {
    start_line = b.pc.video.cursor().start_line;
    end_line = b.pc.video.cursor().end_line;
  });
  b.run("", 27, 29, 27, Chars("\r"));
  // Lower half and underline, as the BIOS places them in a 14-line cell.
  EXPECT_EQ(start_line, 9);
  EXPECT_EQ(end_line, 13);
  EXPECT_EQ(b.pc.video.cursor().start_line, 9);
  b.run("", 27, 29, 27, Ext(machine::scan::kIns) + Ext(machine::scan::kIns) + Chars("\r"));
  EXPECT_EQ(b.pc.video.cursor().start_line, 12);
  EXPECT_EQ(b.pc.video.cursor().end_line, 13);
}

TEST(LineInput, ShowsTheCursorOnItsCellWhileWaiting) {
  FieldBench b;
  bool visible = false;
  int column = 0;
  // Right moves the cursor from column 27 to 28 at 20 ms. The look follows at 80 ms and Enter at
  // 100 ms, because the cursor is hidden again once the field ends.
  b.press(Ext(machine::scan::kRight)).host.then(60, [&] {
    visible = b.pc.video.cursor().visible;
    column = b.pc.console.column();
  });
  b.run("AB", 27, 29, 27, Chars("\r"));
  EXPECT_TRUE(visible);
  EXPECT_EQ(column, 28);
}

TEST(LineInput, MarksTheCursorOnTheBottomPixelRowOfTheGraphicsScreen) {
  FieldBench b;
  b.pc.video.set_mode(machine::VideoMode::Ega640x350);
  // A 16-foot drawing's logical window is active; the mark must still land on its pixels.
  b.pc.graphics.set_window(0, 0, 192, 192 / 1.309998f);
  std::vector<int> shown;
  // The look must be scheduled before the Enter below, since each action is timed from the one
  // before it.
  b.host.then(100, [&] {
    for (int x = 270; x <= 282; ++x) shown.push_back(b.pc.video.pixel(0, x, 349));
  });
  b.pc.console.set_colours(2, 0);
  b.pc.console.locate(25, 35);
  b.text = "";
  b.host.then(20, [&] { b.pc.keyboard.push({'\r', 0}); });
  b.field(35, 40);
  // Columns 272 to 280: the 8 pixels under column 35 and the first of the next cell.
  const std::vector<int> expected = {0, 0, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0, 0};
  EXPECT_EQ(shown, expected);
  // The mark is gone once the field has ended, so it leaves nothing on the drawing.
  for (int x = 270; x <= 282; ++x) EXPECT_EQ(b.pc.video.pixel(0, x, 349), 0) << x;
}

}  // namespace
}  // namespace kestrand::testing
