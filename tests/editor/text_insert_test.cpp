// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "editor_run.h"

namespace kestrand::testing {
namespace {

void ExpectStatusLineBack(const machine::Video& video) {
  const std::string row = TextRow(video, 25);
  EXPECT_EQ(row.substr(2, 3), "16'");
  EXPECT_EQ(row.find("NO FILE"), 19u);
  EXPECT_EQ(row.find("Text:"), std::string::npos);
}

TEST(TextInsert, TextLandsTwoPixelsRightOfTheCursorOnAnOpaqueBlock) {
  // A line along the cursor's pixel row, from the cursor 79 pixels to the right; the
  // cursor goes back to its start before the text is typed.
  const host::ScriptRun run =
      RunInEditor("key Right\nkey Right\nkey L\nkey Left\nkey Left\nkey T\ntype AB\nkey Enter\n");
  const machine::Video& video = run.pc->video;
  ExpectTextBlock(video, 320, 174, "AB");
  int line_left = 0;
  for (int x = 339; x <= 399; ++x) line_left += PlaneBit(video, x, 174);
  EXPECT_EQ(line_left, 61);  // the line survives only outside the block
  ExpectStatusLineBack(video);
  EXPECT_EQ(CursorTip(video), Pixel(320, 174));
}

TEST(TextInsert, EscOrAnEmptyTextPlacesNothing) {
  for (const std::string typing : {"type AB\nkey Esc\n", "key Enter\n", "type  \nkey Enter\n"}) {
    const host::ScriptRun run = RunInEditor("key T\n" + typing);
    const machine::Video& video = run.pc->video;
    EXPECT_TRUE(InteriorPixels(video, 1).empty()) << typing;
    ExpectStatusLineBack(video);
  }
}

TEST(TextInsert, ABlockReachingBelowTheDrawingAreaIsNotPlaced) {
  struct Case {
    int row;
    bool placed;
  };
  for (const Case c : {Case{322, true}, Case{323, false}}) {
    const host::ScriptRun run = RunInEditor(LeftPressAt(100, c.row) + "key T\ntype AB\nkey Enter\n");
    const machine::Video& video = run.pc->video;
    if (c.placed) {
      ExpectTextBlock(video, 100, c.row, "AB");
    } else {
      EXPECT_TRUE(InteriorPixels(video, 1).empty()) << c.row;
    }
    ExpectStatusLineBack(video);
  }
}

// Typing one character more than fits overwrites the last one, since the full field is
// called again with the cursor on its last column; a one-column field keeps its first
// character, because a one-character text starts the cursor behind it.
TEST(TextInsert, TheFieldHoldsWhatFitsBetweenTheCursorAndTheRightEdge) {
  // Letters without descenders: the field's cursor mark on the cell's bottom row would
  // take those pixels from the character it stands on.
  const std::string letters = "ABCDEFGHIJKLMNOPRSTUVWXYZ0123456789ABCDEFGHIJKLMNOP";
  struct Case {
    int column;
    size_t fits;
    std::string kept;
  };
  const Case cases[] = {
      {0, 45, letters.substr(0, 44) + letters[45]},
      {300, 42, letters.substr(0, 41) + letters[42]},
      {628, 1, "A"},
  };
  for (const Case& c : cases) {
    const std::string typed = letters.substr(0, c.fits + 1);
    const host::ScriptRun run = RunInEditor(LeftPressAt(c.column, 100) + "key T\ntype " + typed + "\nkey Enter\n");
    ExpectTextBlock(run.pc->video, c.column, 100, c.kept);
    ExpectStatusLineBack(run.pc->video);
  }
}

TEST(TextInsert, WithNoRoomForOneCharacterTheCommandEndsAtOnce) {
  // The L after T reaches the editor and draws from the start point to the cursor.
  const host::ScriptRun run = RunInEditor(LeftPressAt(629, 174) + "key T\nkey L\n");
  const machine::Video& video = run.pc->video;
  EXPECT_EQ(InteriorPixels(video, 1).size(), 629u - 320u + 1u);
  ExpectStatusLineBack(video);
}

// The field's cursor mark lies on the cells' bottom pixel row, where $ Q _ g j p q y
// draw, and reaches into the next cell: wherever it rested, every pixel of every glyph
// must reach the drawing.
TEST(TextInsert, TheFieldsCursorMarkTakesNoPixelFromTheText) {
  std::string across;
  for (int i = 0; i < 8; ++i) across += "key Right\n";
  struct Case {
    std::string typing, placed;
  };
  const Case cases[] = {
      {"type ap\nkey Home\nkey b\n", "bp"},
      {"type _\nkey Left\n", "_"},
      {"type $Q_gjpqy\nkey Home\n" + across, "$Q_gjpqy"},
      {"type jq\nkey Left\nkey Left\nkey Ins\nkey y\n", "yjq"},
  };
  for (const Case& c : cases) {
    const host::ScriptRun run = RunInEditor(LeftPressAt(100, 100) + "key T\n" + c.typing + "key Enter\n");
    ExpectTextBlock(run.pc->video, 100, 100, c.placed);
  }
}

// A read-out of twelve characters reaches column 80 of the status row, which the text
// prompt leaves alone; the column after a 45-character text must not carry its red in.
TEST(TextInsert, AFullLengthTextPlacesOnlyTheTextsColours) {
  TempFolder drive;
  const std::string text(45, 'H');
  const host::ScriptRun run = RunOnDrive(
      drive, NewDrawingKeys(999) + LeftPressAt(630, 330) +
                 "key M\n" + LeftPressAt(0, 100) + "key T\ntype " + text + "\nkey Enter\n");
  ASSERT_EQ(run.exit_code, 0) << run.message;
  const machine::Video& video = run.pc->video;
  ExpectTextBlock(video, 0, 100, text);
  // Planes 0, 2 and 3 of the block, the cursor sprite in its top-left corner aside.
  for (const int plane : {0, 2, 3}) {
    int set = 0;
    for (int y = 100; y < 114; ++y)
      for (int x = 0; x < 8 * 45 + 3; ++x) set += PlaneBit(video, x, y, plane) && (x > 5 || y > 105);
    EXPECT_EQ(set, 0) << "plane " << plane;
  }
}

}  // namespace
}  // namespace kestrand::testing
