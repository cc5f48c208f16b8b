// SPDX-License-Identifier: GPL-3.0-or-later
// Whole sessions of the program: start-up, the opening menu and the editor.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "app/kestrand.h"
#include "support/script_run.h"

namespace kestrand {
namespace {

using testing::PlaneBit;
using testing::TextRow;

const std::string kNewSixteenFootDrawing = testing::NewDrawingKeys();

// The pixels of a line drawn from `from` to `to` (from.x < to.x, x the longer axis) with
// a pattern, each minor coordinate the nearest to the ideal line.
std::set<std::pair<int, int>> LinePixels(std::pair<int, int> from, std::pair<int, int> to, uint16_t pattern) {
  std::set<std::pair<int, int>> pixels;
  const int dx = to.first - from.first, dy = to.second - from.second;
  for (int i = 0; i <= dx; ++i) {
    if (pattern >> (15 - i % 16) & 1) pixels.insert({from.first + i, from.second + (2 * i * dy + dx) / (2 * dx)});
  }
  return pixels;
}

TEST(Session, AFirstDrawingShowsItsLinesBoxSpritesAndStatusRow) {
  testing::TempFolder drive;
  const auto run = testing::RunOnDrive(drive, kNewSixteenFootDrawing +
                                                  "key L\nkey Right\nkey Right\nkey Right\nkey Right\n"
                                                  "key Down\nkey Down\nkey Alt-L\nkey B\nkey 9\nkey *\n");
  ASSERT_EQ(run.exit_code, 0) << run.message;
  const machine::Video& video = run.pc->video;
  // 16 feet = 192" across 639 pixels, 146.565" down 349. The centre (96", 73") is pixel
  // (320, 174) (319.5 rounds to even); four Right and two Down take the cursor to
  // (144", 97"), pixel (479, 231); 9 then to (145", 96"), pixel (483, 229).
  std::set<std::pair<int, int>> drawing = LinePixels({320, 174}, {479, 231}, 0xAAAA);
  drawing.insert({320, 174});  // L without a move: one pixel
  drawing.insert({479, 231});  // B with the start point on the cursor: one pixel
  for (int y = 0; y <= 335; ++y) {
    for (int x = 0; x < 640; ++x) {
      const bool border = x == 0 || x == 639 || y == 0 || y == 335;
      EXPECT_EQ(PlaneBit(video, x, y), border || drawing.count({x, y}) == 1) << x << "," << y;
      if (border) {
        EXPECT_TRUE(PlaneBit(video, x, y, 0)) << x << "," << y;
      }
    }
  }
  // * took the start marker back to the centre; the cursor sits at (483, 229). Each
  // sprite pixel XORs its colour into what is drawn there.
  const char* arrow[6] = {"####..", "###...", "###...", "#..#..", "....#.", ".....#"};
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 6; ++column) {
      if (arrow[row][column] != '#') continue;
      const auto expect_sprite = [&](int x, int y, uint8_t colour) {
        const uint8_t under = drawing.count({x, y}) ? 2 : 0;
        EXPECT_EQ(video.pixel(0, x, y), under ^ colour) << x << "," << y;
      };
      expect_sprite(320 + column, 174 + row, 9);
      expect_sprite(483 + column, 229 + row, 12);
    }
  }
  EXPECT_EQ(video.pixel(0, 400, 203), 2);  // a dot of the dotted line: i = 80, y = 174 + 28.7
  // Length from the centre to the cursor: sqrt(49^2 + 23^2) = 54.129" = 4' 6.129".
  const std::string status = TextRow(video, 25);
  EXPECT_EQ(status, "  16'              NO FILE" + std::string(29, ' ') + "Line Length = 4' 6.12\"   ");
  EXPECT_EQ(run.pc->console.attribute_at(25, 3), 2);
  EXPECT_EQ(run.pc->console.attribute_at(25, 20), 2);
  EXPECT_EQ(run.pc->console.attribute_at(25, 56), 4);
  // Status text in green lands in plane 1 below the drawing area, red text does not.
  EXPECT_EQ(video.pixel(0, 2 * 8 + 3, 340), 2);
}

// The program as the window host runs it, with what it answers the host when the script
// is used up.
struct StatusRun {
  host::ScriptRun run;
  bool unsaved_changes = false;
};

StatusRun RunAskingStatus(const std::string& script) {
  testing::TempFolder drive;
  StatusRun result;
  result.run = testing::RunOnDrive(drive, script, [&](machine::Pc& pc) {
    Kestrand program(pc);
    try {
      program.run();
    } catch (const machine::PowerOff&) {
      result.unsaved_changes = program.unsaved_changes();
      throw;
    }
  });
  return result;
}

TEST(Session, LeavingADrawingReturnsToTheOpeningMenuAndUndoCannotReachBack) {
  const StatusRun status = RunAskingStatus(kNewSixteenFootDrawing + "key Right\nkey L\nkey Q\nkey Y\n" +
                                           kNewSixteenFootDrawing + "key Backspace\n");
  const host::ScriptRun& run = status.run;
  ASSERT_EQ(run.exit_code, 0) << run.message;
  for (int x = 321; x < 360; ++x) EXPECT_FALSE(PlaneBit(run.pc->video, x, 174)) << x;
  EXPECT_FALSE(status.unsaved_changes);
}

TEST(Session, TellsTheHostOfUnsavedChangesOnlyWhileAChangedDrawingIsOpen) {
  EXPECT_FALSE(RunAskingStatus("").unsaved_changes) << "opening menu";
  EXPECT_FALSE(RunAskingStatus(kNewSixteenFootDrawing + "key Right\n").unsaved_changes) << "nothing drawn";
  EXPECT_TRUE(RunAskingStatus(kNewSixteenFootDrawing + "key L\n").unsaved_changes) << "a line";
  EXPECT_TRUE(RunAskingStatus(kNewSixteenFootDrawing + "key L\nkey Q\nkey N\n").unsaved_changes) << "stayed";
  EXPECT_FALSE(RunAskingStatus(kNewSixteenFootDrawing + "key L\nkey Q\nkey Y\n").unsaved_changes) << "left";
}

TEST(Session, AfterQuitTheOpeningMenuIsShownAgain) {
  testing::TempFolder drive;
  const auto run = testing::RunOnDrive(drive, kNewSixteenFootDrawing + "key L\nkey Esc\nkey y\n");
  ASSERT_EQ(run.exit_code, 0) << run.message;
  EXPECT_FALSE(run.pc->video.graphics());
  EXPECT_NE(TextRow(run.pc->video, 1).find("Kestrand Drafting System"), std::string::npos);
}

TEST(Session, TooOldAHardwareGetsTheMessageAndNothingElse) {
  for (const machine::Hardware hardware : {machine::Hardware{machine::CpuClass::i8086, machine::AdapterClass::Ega},
                                            machine::Hardware{machine::CpuClass::i286, machine::AdapterClass::Cga},
                                            machine::Hardware{machine::CpuClass::i286, machine::AdapterClass::Mono}}) {
    testing::TempFolder drive;
    host::Options options;
    options.hardware = hardware;
    const auto run = testing::RunOnDrive(drive, "key N\n", RunKestrand, options);
    EXPECT_EQ(run.exit_code, 0) << run.message;
    const machine::Video& video = run.pc->video;
    EXPECT_FALSE(video.graphics());
    EXPECT_EQ(TextRow(video, 1), "You need at least an EGA and an 80286 to run KESTRAND." + std::string(26, ' '));
    for (int row = 2; row <= 25; ++row) EXPECT_EQ(TextRow(video, row), std::string(80, ' ')) << row;
    EXPECT_EQ(video.cursor().row, 1);
    EXPECT_EQ(video.cursor().column, 0);
  }
}

// Settings kept "Permanent" after Load Drawing walked into a folder go where the next
// start reads them, and that start does read them.
TEST(Session, PermanentSettingsAreWrittenWhereTheProgramStartedAndReadFromThere) {
  testing::TempFolder drive;
  std::filesystem::create_directory(drive / "WORK");
  const std::string walk_in = "key L\nwait 100\ntype w\nkey Left\ntype [work]\nkey Enter\nwait 100\nkey Esc\n";
  const auto run = testing::RunOnDrive(drive, walk_in + "key S\ntype 27,51,20\nkey Enter\nkey Enter\nkey Enter\n"
                                                        "key Enter\nkey P\n");
  ASSERT_EQ(run.exit_code, 0) << run.message;
  EXPECT_EQ(drive.read("KESTRAND.CFG").substr(0, 5), "\x1B\x33\x14\r\n");
  EXPECT_FALSE(std::filesystem::exists(drive / "WORK" / "KESTRAND.CFG"));
  const auto next = testing::RunOnDrive(drive, "key S\n");
  EXPECT_THAT(TextRow(next.pc->video, 8), ::testing::HasSubstr("are: 27,51,20 "));
}

}  // namespace
}  // namespace kestrand
