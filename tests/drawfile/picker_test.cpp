// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drawfile/directory_list.h"
#include "drawfile/picker_moves.h"
#include "drawfile/file_run.h"
#include "support/fake_host.h"
#include "support/text_screen.h"

namespace kestrand::drawfile {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::TempFolder;
using testing::TextRow;

// Checks the file picker in two layers: the listing and the arithmetic of moving and scrolling are
// called directly, then the real program is run from its opening menu with keys, wheel and clicks,
// and its text rows are read back. Entries lie in rows of five, so an index is five times its row
// plus its column, counted from 0. Fourteen rows show at a time, on screen rows 8 to 21; row 22
// holds the prompt with the selected name, and the hints about more entries stand on rows 7 and
// 22.
TEST(ListDirectory, FilesAndPlainSubdirectoriesSortedByCharacterCodes) {
  TempFolder c;
  // The names are chosen for their character codes. Folders sort with their bracket, and [ is 91,
  // after Z at 90 and before _ at 95, so they land between ZED.KTR and _LAST.KTR. NOTES.TXT must
  // drop out by the pattern.
  for (const char* name : {"ZED.KTR", "_LAST.KTR", "1ST.KTR", "PLAN.KTR", "NOTES.TXT"}) c.write(name, "");
  std::filesystem::create_directories(c / "WORK" / "OLD");
  std::filesystem::create_directory(c / "!TOP");
  testing::FakeHost host;
  machine::Dos dos;
  dos.map_drive('C', c.path());
  // A root has no way up; a subdirectory has "[..]".
  EXPECT_THAT(ListDirectory(dos, "*.KTR", true),
              ElementsAre("1ST.KTR", "PLAN.KTR", "ZED.KTR", "[!TOP]", "[WORK]", "_LAST.KTR"));
  EXPECT_THAT(ListDirectory(dos, "*.KTR", false), ElementsAre("1ST.KTR", "PLAN.KTR", "ZED.KTR", "_LAST.KTR"));
  dos.change_directory("WORK");
  EXPECT_THAT(ListDirectory(dos, "*.KTR", true), ElementsAre("[..]", "[OLD]"));
}

TEST(PickerMove, ArrowsWrapInRowsAndColumnsPagesGoAScreenfulHomeAndEndToTheEnds) {
  using namespace keys;
  struct Case {
    int index, count;
    Key key;
    int expected;
  };
  // With 12 entries the last row holds only 10 and 11, so Right from 11 wraps to 10. A page is 14
  // rows of five, or 70 entries: 3 goes to 73. From 153 the page would reach 223, past the end, so
  // the move stops at 198, the lowest entry in column 3. PgUp from 40 stops likewise at the top of
  // its column, 0.
  const Case cases[] = {
      {0, 12, kRight, 1},   {4, 12, kRight, 0},   {11, 12, kRight, 10},  // last entry: its row's first
      {1, 12, kLeft, 0},    {0, 12, kLeft, 4},    {10, 12, kLeft, 11},   // short row: its last
      {7, 12, kUp, 2},      {2, 12, kUp, 7},      {0, 12, kUp, 10},      // top: lowest of the column
      {2, 12, kDown, 7},    {7, 12, kDown, 2},    {10, 12, kDown, 0},    // past the end: the top
      {3, 200, kPgDn, 73},  {190, 200, kPgDn, 195}, {153, 200, kPgDn, 198},
      {73, 200, kPgUp, 3},  {40, 200, kPgUp, 0},  {0, 0, kDown, 0},      // an empty list
      {5, 12, kEnter, 5},   {137, 200, kHome, 0}, {3, 200, kEnd, 199},  {0, 0, kEnd, 0},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(PickerMove(k.index, k.count, k.key), k.expected) << k.index << " of " << k.count << " key " << k.key.code();
  }
  // The arguments are the present top row and the index to show; the view moves only as far as it
  // must. Index 69 is in row 13, the last one visible from top 0, while 70 is in row 14 and pushes
  // the top to 1.
  EXPECT_EQ(PickerTopRow(0, 69), 0);
  EXPECT_EQ(PickerTopRow(0, 70), 1);
  EXPECT_EQ(PickerTopRow(5, 24), 4);
  EXPECT_EQ(PickerTopRow(5, 90), 5);
}

// 200 entries are 40 rows; 14 show at a time, so the view's top goes from 0 to 26.
TEST(PickerScroll, TheWheelMovesTheViewByRowsAndTheSelectionStaysInIt) {
  struct Case {
    PickerView view;
    int count, rows;
    PickerView expected;
  };
  // Scrolling up can push the selection off the bottom: from top 24 the last visible row is 37, so
  // 199 in column 4 becomes 37 * 5 + 4 = 189.
  const Case cases[] = {
      {{0, 2}, 200, 1, {1, 7}},      // off the top: onto the new top row, same column
      {{0, 37}, 200, 3, {3, 37}},    // still in view: stays
      {{0, 2}, 200, 100, {26, 132}}, // not past the last row
      {{26, 199}, 200, -2, {24, 189}},
      {{3, 17}, 200, -5, {0, 17}},   // not above the first
      {{0, 3}, 12, 1, {0, 3}},       // all in view: nothing moves
      {{0, 0}, 0, 1, {0, 0}},
      {{26, 197}, 198, -1, {25, 192}},
  };
  for (const Case& k : cases) {
    const PickerView got = PickerScroll(k.view, k.count, k.rows);
    EXPECT_EQ(got, k.expected) << k.view.top_row << "/" << k.view.index << " of " << k.count << " by " << k.rows
                               << ": " << got.top_row << "/" << got.index;
  }
}

// The picker on the real program, reached from the opening menu.
const std::string kOpenPicker = "key L\nwait 100\n";

TEST(FilePicker, ScrollsToEveryEntryAndShowsThereIsMore) {
  TempFolder c;
  // The leading zero makes the order by character codes agree with the numbers, so entry i has
  // index i - 1. Eighty files fill 16 rows, two more than fit.
  for (int i = 1; i <= 80; ++i) c.write("D" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".KTR", "");
  auto run = testing::RunOnDrive(c, kOpenPicker);
  EXPECT_THAT(TextRow(run.pc->video, 21), HasSubstr("D66.KTR"));
  EXPECT_THAT(TextRow(run.pc->video, 22), HasSubstr("\u2193 PgDn more"));
  EXPECT_THAT(TextRow(run.pc->video, 7), ::testing::Not(HasSubstr("more")));
  // Up from the top row goes to the lowest entry of the column, scrolling it into view.
  run = testing::RunOnDrive(c, kOpenPicker + "key Up\n");
  // Column 0 ends at index 75, which is D76 in row 15, so the view's top moves to row 2.
  EXPECT_THAT(TextRow(run.pc->video, 21), HasSubstr("D76.KTR"));
  EXPECT_THAT(TextRow(run.pc->video, 22), HasSubstr("D76.KTR"));
  EXPECT_THAT(TextRow(run.pc->video, 7), HasSubstr("\u2191 PgUp more"));
  // The first PgDn goes from 0 to 70; the second would pass the end and stops at 75. Right then
  // gives 76, which is D77.
  run = testing::RunOnDrive(c, kOpenPicker + "key PgDn\nkey PgDn\nkey Right\n");
  EXPECT_THAT(TextRow(run.pc->video, 22), HasSubstr("? D77.KTR")) << "on the last row";
}

TEST(FilePicker, AFolderNameTooLongForThePanelEndsInAnEllipsisInsideTheFrame) {
  TempFolder c;
  std::filesystem::path deep = c.path();
  for (int level = 0; level < 9; ++level) deep /= "ABCDEFGH";
  std::filesystem::create_directories(deep);
  std::string walk = kOpenPicker + "key Enter\nwait 100\n";
  // Below the root [..] is the first entry, so Right is needed to reach the folder. The root lists
  // no [..], which is why the first step above is Enter alone.
  for (int level = 1; level < 9; ++level) walk += "key Right\nkey Enter\nwait 100\n";
  const auto run = testing::RunOnDrive(c, walk);
  // Three characters for C:\, nine names of eight and eight backslashes between them: 3 + 72 + 8 =
  // 83, more than a row of 80 can show.
  ASSERT_EQ(run.pc->dos.current_directory().size(), 83u);
  const std::string row = TextRow(run.pc->video, 6);
  EXPECT_THAT(row, ::testing::StartsWith("\u2551 C:\\ABCDEFGH\\"));
  EXPECT_THAT(row, ::testing::EndsWith("\u2551"));
  EXPECT_THAT(row, HasSubstr("... "));
  EXPECT_THAT(TextRow(run.pc->video, 7), ::testing::StartsWith("\u2551 "));
}

TEST(FilePicker, TheWheelScrollsByRowsAndHomeAndEndGoToTheEnds) {
  TempFolder c;
  for (int i = 1; i <= 80; ++i) c.write("D" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".KTR", "");
  auto run = testing::RunOnDrive(c, kOpenPicker + "wheel down 2\nwait 100\n");
  EXPECT_THAT(TextRow(run.pc->video, 8), HasSubstr("D11.KTR"));
  EXPECT_THAT(TextRow(run.pc->video, 7), HasSubstr("\u2191 PgUp more"));
  EXPECT_THAT(TextRow(run.pc->video, 22), HasSubstr("? D11.KTR")) << "the selection stays in view";
  // Nine steps down stop at top row 2, and one step up must show at once as top row 1, starting
  // with D06. Steps counted beyond the end would swallow it.
  run = testing::RunOnDrive(c, kOpenPicker + "wheel down 9\nwait 100\nwheel up\nwait 100\n");
  EXPECT_THAT(TextRow(run.pc->video, 8), HasSubstr("D06.KTR")) << "no further than the last row";
  run = testing::RunOnDrive(c, kOpenPicker + "key End\n");
  EXPECT_THAT(TextRow(run.pc->video, 22), HasSubstr("? D80.KTR"));
  EXPECT_THAT(TextRow(run.pc->video, 21), HasSubstr("D80.KTR"));
  run = testing::RunOnDrive(c, kOpenPicker + "key End\nkey Home\n");
  EXPECT_THAT(TextRow(run.pc->video, 22), HasSubstr("? D01.KTR"));
  EXPECT_THAT(TextRow(run.pc->video, 8), HasSubstr("D01.KTR"));
}

// Host names DOS cannot hold are left out of every listing; the picker says how many
// drawings and folders went missing that way, so the user knows where to look.
TEST(FilePicker, ShowsLongAndAccentedHostNamesUnderShortNamesAndCountsOnlyTheRest) {
  TempFolder c;
  c.write("PLAN.KTR", "");
  // PLAN.KTR and plan.ktr must be two files, so this needs a host file system that tells upper
  // from lower case; the second one then appears as PLAN~1.KTR. The umlaut is given as its UTF-8
  // bytes and is listed in upper case.
  for (const char* name : {"kitchen plan.ktr", "livingroom.KTR", "notes with blanks.txt", ".hidden.ktr", "plan.ktr",
                           "gr\xC3\xBCn.ktr", " .ktr", "...ktr"}) {
    c.write(name, "");
  }
  std::filesystem::create_directory(c / "old plans");
  std::filesystem::create_directory(c / "  ");
  auto run = testing::RunOnDrive(c, kOpenPicker);
  EXPECT_THAT(TextRow(run.pc->video, 7), HasSubstr("2 not shown: host names of only blanks and dots"));
  EXPECT_THAT(TextRow(run.pc->video, 8),
              HasSubstr("GR\u00DCN.KTR       KITCHE~1.KTR   LIVING~1.KTR   PLAN.KTR       PLAN~1.KTR"));
  EXPECT_THAT(TextRow(run.pc->video, 9), HasSubstr("[OLDPLA~1]"));
  // A folder with only an ordinary name must not bring up the notice at all.
  TempFolder plain;
  plain.write("PLAN.KTR", "");
  run = testing::RunOnDrive(plain, kOpenPicker);
  EXPECT_THAT(TextRow(run.pc->video, 7), ::testing::Not(HasSubstr("not shown")));
}

TEST(FilePicker, AnEmptyFolderSaysSoAndStillTakesATypedName) {
  TempFolder c;
  std::filesystem::create_directory(c / "EMPTY");
  c.write("EMPTY/NOTES.TXT", "");
  // The closing backslash makes the typed text a folder to enter. NOTES.TXT in it does not count
  // as a drawing, and [..] takes the first row, so the message moves down to row 9.
  auto run = testing::RunOnDrive(c, kOpenPicker + "type empty\\\nkey Enter\nwait 100\n");
  EXPECT_THAT(TextRow(run.pc->video, 8), HasSubstr("[..]"));
  EXPECT_THAT(TextRow(run.pc->video, 9), HasSubstr("This folder holds no drawings and no folders."));
  std::filesystem::remove_all(c / "EMPTY");
  run = testing::RunOnDrive(c, kOpenPicker);
  EXPECT_THAT(TextRow(run.pc->video, 8), HasSubstr("This folder holds no drawings and no folders."));
  EXPECT_THAT(TextRow(run.pc->video, 22), HasSubstr("FILE TO LOAD (no ext.)? "));
  EXPECT_THAT(TextRow(run.pc->video, 23), HasSubstr("Type name and follow with `/D' to delete file."));
  // With an empty list the first Enter has nothing to choose, and typing still works after it.
  // Loading needs a file that exists, so plan is refused.
  run = testing::RunOnDrive(c, kOpenPicker + "key Enter\ntype plan\nkey Enter\n");
  EXPECT_THAT(TextRow(run.pc->video, 22), HasSubstr(" That's a bad file name! Press a key to continue. "));
}

TEST(FilePicker, TheMouseHitsOnlyTheTextOfAnEntryAndADoubleClickChooses) {
  TempFolder c;
  // A real drawing rather than an empty file, because the last double click loads it.
  c.write("PLAN.KTR", testing::HandMadeFile());
  std::filesystem::create_directory(c / "WORK");
  // The pointer over a text cell: 8 driver units a cell, rows and columns from 1.
  const auto at = [](int row, int column) {
    // Row 8, column 14 becomes "mouse 104 56": 13 * 8 across and 7 * 8 down.
    return "mouse " + std::to_string((column - 1) * 8) + " " + std::to_string((row - 1) * 8) + "\n";
  };
  const std::string double_click = "click left\nwait 50\nclick left\nwait 300\n";
  // Past the end of "PLAN.KTR" is blank: nothing happens.
  auto run = testing::RunOnDrive(c, kOpenPicker + at(8, 14) + double_click);
  EXPECT_THAT(TextRow(run.pc->video, 22), HasSubstr("? PLAN.KTR"));
  EXPECT_EQ(run.pc->console.attribute_at(8, 4), testing::Attribute(0, 2));
  // One click on [WORK] selects it; a double click walks in.
  run = testing::RunOnDrive(c, kOpenPicker + at(8, 20) + "click left\nwait 300\n");
  EXPECT_THAT(TextRow(run.pc->video, 22), HasSubstr("? [WORK]"));
  run = testing::RunOnDrive(c, kOpenPicker + at(8, 20) + double_click);
  EXPECT_THAT(TextRow(run.pc->video, 6), HasSubstr(" C:\\WORK "));
  EXPECT_THAT(TextRow(run.pc->video, 8), HasSubstr("[..]"));
  run = testing::RunOnDrive(c, kOpenPicker + at(8, 5) + double_click);
  EXPECT_THAT(TextRow(run.pc->video, 25), HasSubstr("PLAN")) << "loaded";
  // The graphics mode shows that the picker's text screen has given way to the drawing.
  EXPECT_EQ(run.pc->video.mode(), machine::VideoMode::Ega640x350);
}

}  // namespace
}  // namespace kestrand::drawfile
