// SPDX-License-Identifier: GPL-3.0-or-later
// The editor driven by scripts through the headless runner.
#include <gtest/gtest.h>

#include <string>

#include "support/fresh_drawing.h"
#include "support/script_run.h"

namespace kestrand {
namespace {

using testing::PlaneBit;
using testing::RunEditor;
using testing::TextRow;

std::string Keys(std::initializer_list<const char*> keys) {
  std::string script;
  for (const char* key : keys) script += std::string("key ") + key + "\n";
  return script;
}

std::string Repeat(const char* key, int times) {
  std::string script;
  for (int i = 0; i < times; ++i) script += std::string("key ") + key + "\n";
  return script;
}

TEST(EditorMoves, DigitsMoveByTheFineStepAndExtendedKeysByTheUnitStep) {
  struct Case {
    const char* key;
    float feet_dx, feet_dy;  // on a feet drawing: 1 inch and 12 inches
  };
  const Case cases[] = {
      {"6", 1, 0},     {"3", 1, 1},    {"2", 0, 1},     {"1", -1, 1},   {"4", -1, 0},
      {"7", -1, -1},   {"8", 0, -1},   {"9", 1, -1},    {"5", 0, 0},    {"0", 0, 0},
      {"Right", 12, 0}, {"PgDn", 12, 12}, {"Down", 0, 12}, {"End", -12, 12}, {"Left", -12, 0},
      {"Home", -12, -12}, {"Up", 0, -12}, {"PgUp", 12, -12},
  };
  for (const Case& c : cases) {
    const testing::EditorRun run = RunEditor(Keys({c.key}));
    EXPECT_EQ(run.pen.CursorX, 96 + c.feet_dx) << c.key;
    EXPECT_EQ(run.pen.CursorY, 73 + c.feet_dy) << c.key;
    EXPECT_EQ(run.pen.StartX, 96) << c.key;
  }
  const testing::EditorRun inches = RunEditor(Keys({"9", "Right"}), 10, Unit::Inches);
  EXPECT_EQ(inches.pen.CursorX, 6.125f);
  EXPECT_EQ(inches.pen.CursorY, 2.875f);
}

TEST(EditorMoves, GridAndCentrePutTheCursorOnWholeInchesWithoutMovingTheStartPoint) {
  const testing::EditorRun grid = RunEditor(Repeat("Left", 6) + Keys({"4", "8", "g"}), 10, Unit::Inches);
  EXPECT_EQ(grid.pen.CursorX, -2);  // -1.125 goes toward minus infinity
  EXPECT_EQ(grid.pen.CursorY, 2);
  const testing::EditorRun centre = RunEditor(Keys({"Right", "3", "M", "c"}));
  EXPECT_EQ(centre.pen.CursorX, 96);
  EXPECT_EQ(centre.pen.CursorY, 73);
  EXPECT_EQ(centre.pen.StartX, 109);
  EXPECT_EQ(centre.pen.StartY, 74);
}

TEST(EditorStartPoint, LinesChainAndStarGoesBackToThePreviousStart) {
  const testing::EditorRun run = RunEditor(Keys({"Right", "l", "Down", "*", "L"}));
  // Both lines start at the centre: the second runs from it straight to the cursor.
  EXPECT_EQ(run.pen.StartX, 108);
  EXPECT_EQ(run.pen.StartY, 85);
  EXPECT_EQ(run.pen.PreviousStartX, 96);
  EXPECT_EQ(run.pen.PreviousStartY, 73);
  const machine::Video& video = run.video();
  EXPECT_TRUE(PlaneBit(video, 340, 174));  // on the first line, centre to 12" right
  EXPECT_TRUE(PlaneBit(video, 330, 181));  // on the second, centre to 12" right, 12" down
  EXPECT_FALSE(PlaneBit(video, 359, 190));  // where a chained line from the first end would run
}

TEST(EditorStartPoint, MoveThenStarTwiceReturnsToTheStartBeforeMove) {
  const testing::EditorRun run = RunEditor(Keys({"Right", "M", "Down", "M", "*", "*"}));
  EXPECT_EQ(run.pen.StartX, 108);
  EXPECT_EQ(run.pen.StartY, 73);
  EXPECT_EQ(run.pen.CursorY, 85);
}

TEST(EditorDrawing, LineTwiceWithoutMovingDrawsOnePixel) {
  const testing::EditorRun run = RunEditor(Keys({"L", "L"}));
  int drawn = 0;
  for (int y = 1; y < 335; ++y) {
    for (int x = 1; x < 639; ++x) drawn += PlaneBit(run.video(), x, y);
  }
  EXPECT_EQ(drawn, 1);
  EXPECT_TRUE(PlaneBit(run.video(), 320, 174));
}

TEST(EditorDrawing, EraseLineClearsASideOfABox) {
  const testing::EditorRun run = RunEditor(Keys({"M", "Right", "Right", "Down", "B", "Up", "E"}));
  const machine::Video& video = run.video();
  EXPECT_FALSE(PlaneBit(video, 330, 174));  // the top side, erased
  EXPECT_TRUE(PlaneBit(video, 330, 202));   // the bottom side
  EXPECT_TRUE(PlaneBit(video, 320, 190));   // the left side
  EXPECT_EQ(run.pen.StartX, 120);
  EXPECT_EQ(run.pen.StartY, 73);
}

TEST(EditorDrawing, EraseBlockOverTheBorderClearsThatPartOfIt) {
  const testing::EditorRun run = RunEditor(Repeat("Left", 10) + Repeat("Down", 2) + Keys({"Alt-E"}));
  const machine::Video& video = run.video();
  for (int y = 174; y <= 231; ++y) EXPECT_EQ(video.pixel(0, 0, y), 0) << y;
  EXPECT_EQ(video.pixel(0, 0, 173), 3);
  EXPECT_EQ(video.pixel(0, 0, 232), 3);
  EXPECT_EQ(video.pixel(0, 320, 174), 9);  // the start marker is back on the erased block
  EXPECT_EQ(run.pen.StartX, 96);
}

TEST(EditorCursor, TheCursorSpriteHidesOffTheDrawingAreaAndComesBack) {
  const auto cursor_shown = [](const machine::Video& video) {
    int shown = 0;
    for (int y = 0; y < 336; ++y) {
      for (int x = 0; x < 640; ++x) shown += video.pixel(0, x, y) == 12;
    }
    return shown;
  };
  const testing::EditorRun away = RunEditor(Repeat("Right", 9));
  EXPECT_EQ(cursor_shown(away.video()), 0);
  const testing::EditorRun back = RunEditor(Repeat("Right", 9) + Repeat("Left", 8));
  EXPECT_EQ(cursor_shown(back.video()), 14);  // the arrow's pixels, at 12" right of the centre
  EXPECT_EQ(back.video().pixel(0, 359, 174), 12);
}

TEST(EditorLeave, QuitWithUnsavedChangesAsksAndNoGoesOnEditing) {
  const testing::EditorRun asked = RunEditor(Keys({"L", "q"}));
  EXPECT_EQ(TextRow(asked.video(), 25),
            std::string(20, ' ') + "Changes not saved! OK to lose 'em? (Y/N)" + std::string(20, ' '));
  EXPECT_EQ(asked.run.tones.size(), 1u);
  EXPECT_FALSE(asked.doc.DrawingSaved);

  const testing::EditorRun no = RunEditor(Keys({"L", "Esc", "x", "n", "Right"}));
  EXPECT_EQ(no.pen.CursorX, 108);  // the editor went on
  EXPECT_EQ(TextRow(no.video(), 25).substr(0, 30), "  16'              NO FILE    ");
  EXPECT_EQ(TextRow(no.video(), 25).substr(55), "Line Length = 1' 0\"      ");
}

// What the host is told after leaving is the session tests' concern.
TEST(EditorLeave, YesOrAnUnchangedDrawingLeavesTheEditor) {
  const testing::EditorRun yes = RunEditor(Keys({"L", "Q", "y", "Right"}));
  EXPECT_EQ(yes.pen.CursorX, 96);  // the last key came after the editor had ended
  const testing::EditorRun unchanged = RunEditor(Keys({"Right", "M", "Esc"}));
  EXPECT_TRUE(unchanged.run.tones.empty());
  EXPECT_TRUE(unchanged.doc.DrawingSaved);
}

TEST(EditorMouse, APressAndDragMovesTheCursorWhileThePointerShowsBetweenCommands) {
  const testing::EditorRun run = RunEditor("mouse 100 100\npress left\nwait 400\nmouse 480 231\nwait 100\n"
                                           "release left\nwait 100\n");
  EXPECT_EQ(run.video().pixel(0, 480, 231), 12);  // the cursor sprite at the release point
  EXPECT_EQ(run.pen.StartX, 96);
  EXPECT_TRUE(run.run.pc->mouse.pointer_visible());
  EXPECT_TRUE(run.doc.DrawingSaved);
}

}  // namespace
}  // namespace kestrand
