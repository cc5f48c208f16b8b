// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drawfile/file_run.h"
#include "support/fresh_drawing.h"
#include "support/file_size_limit.h"
#include "support/planes.h"
#include "drawfile/file_commands.h"

namespace kestrand::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

const std::string kChangesNotSaved = std::string(20, ' ') + "Changes not saved! OK to lose 'em? (Y/N)";

TEST(SaveAs, WritesTheDrawingFileByteForByteAndCountsAsSaved) {
  TempFolder drive;
  // A blank drawing first, then one with a line saved again under its own name.
  auto run = RunOnDrive(drive, kNewDrawing + "key F3\ntype floor\nkey Enter\nkey Q\n");
  ASSERT_EQ(run.exit_code, 0) << run.message;
  const std::string blank = drive.read("FLOOR.KTR");
  EXPECT_EQ(blank.size(), 1689u);
  EXPECT_EQ(blank, FileOfScreen(RunOnDrive(drive, kNewDrawing), 16, '\'', "FLOOR"));
  // Q after the save went straight back to the opening menu.
  EXPECT_THAT(TextRow(run.pc->video, 1), HasSubstr("Kestrand Drafting System"));

  run = RunOnDrive(drive, kNewDrawing + "key L\nkey Right\nkey L\nkey F3\ntype  plan.old \nkey Enter\n");
  EXPECT_EQ(drive.read("PLAN.OLD"), FileOfScreen(run, 16, '\'', "PLAN"));
  EXPECT_THAT(Row25(run), StartsWith("  16'              PLAN   "));
}

TEST(SaveAs, AsksBeforeReplacingAndNeverReplacesAReadOnlyFile) {
  struct Case {
    const char* name;
    const char* answer;
    bool read_only;
    bool replaced;
    double tone_hz;  // of the last tone
    const char* row25;  // while the run waits, or the status line after it
  };
  const std::string question = std::string(18, ' ') + "File Already Exists! OK to replace it? (Y/N)";
  const Case cases[] = {
      {"the question", "", false, false, 2000, question.c_str()},
      {"no", "type x\nkey n\n", false, false, 2000, "  16'              NO FILE"},
      {"yes", "key y\n", false, true, 2000, "  16'              PLAN"},
      {"yes to a read-only file", "key Y\n", true, false, 200, " File is Read-Only! Press a key to continue.   "},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TempFolder drive;
    drive.write("PLAN.KTR", "old drawing");
    if (k.read_only) MakeReadOnly(drive, "PLAN.KTR");
    const auto run = RunOnDrive(drive, kNewDrawing + "key L\nkey F3\ntype plan\nkey Enter\n" + k.answer);
    EXPECT_EQ(drive.read("PLAN.KTR") != "old drawing", k.replaced);
    ASSERT_FALSE(run.tones.empty());
    EXPECT_EQ(run.tones.back().frequency_hz, k.tone_hz);
    EXPECT_THAT(Row25(run), StartsWith(k.row25));
  }
}

TEST(SaveAs, RefusesABadNameAndEscSavesNothing) {
  TempFolder drive;
  auto run = RunOnDrive(drive, kNewDrawing + "key F3\ntype my plan\nkey Enter\n");
  EXPECT_EQ(Row25(run), "That's a bad file name!  Press a key to continue." + std::string(31, ' '));
  run = RunOnDrive(drive, kNewDrawing + "key F3\ntype plan\nkey Esc\nkey F3\nkey Enter\n");
  // An empty name is not taken: the field stays open.
  EXPECT_THAT(Row25(run), StartsWith("File to Save:  "));
  EXPECT_TRUE(std::filesystem::is_empty(drive.path()));
}

TEST(Save, F2WritesUnderTheCurrentNameOnlyWhenThereIsOne) {
  TempFolder drive;
  // Never saved: nothing is written and nothing is said.
  auto run = RunOnDrive(drive, kNewDrawing + "key L\nkey F2\n");
  EXPECT_TRUE(std::filesystem::is_empty(drive.path()));
  EXPECT_TRUE(run.tones.empty());

  const std::string script = kNewDrawing + "key F3\ntype plan\nkey Enter\nkey Right\nkey L\nkey F2\n";
  run = RunOnDrive(drive, script);
  EXPECT_EQ(drive.read("PLAN.KTR"), FileOfScreen(run, 16, '\'', "PLAN")) << "the line is in the file";
  std::filesystem::remove(drive / "PLAN.KTR");
  run = RunOnDrive(drive, script + "key Q\n");
  EXPECT_THAT(TextRow(run.pc->video, 1), HasSubstr("Kestrand Drafting System")) << "Q did not ask";

}

// A drawing saved or loaded by a path stays in its folder: F2 writes there and F5 reads
// from there, never the file of that name in the current folder; the status row shows
// the name proper.
TEST(Save, F2AndF5KeepToTheFolderTheDrawingCameFrom) {
  struct Case {
    const char* what;
    std::string first;
    int16_t width;  // 20 inches: the hand-made file waits in SUB to be loaded
    char mark;
  };
  const Case cases[] = {
      {"saved by F3 to a path", kNewDrawing + "key L\nkey F3\ntype c:\\sub\\new\nkey Enter\n", 16, '\''},
      {"loaded by F4 of a path", kNewDrawing + "key F4\ntype c:\\sub\\new\nkey Enter\n", 20, '"'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder drive;
    std::filesystem::create_directory(drive / "SUB");
    if (c.width == 20) drive.write("SUB/NEW.KTR", HandMadeFile());
    drive.write("NEW.KTR", "another drawing");
    const auto run = RunOnDrive(drive, c.first + "key Right\nkey L\nkey F2\nkey Down\nkey L\nkey F5\n");
    ASSERT_EQ(run.exit_code, 0) << run.message;
    EXPECT_EQ(drive.read("NEW.KTR"), "another drawing");
    const std::string saved = drive.read("SUB/NEW.KTR");
    ASSERT_GT(saved.size(), 5u);
    EXPECT_EQ(FileOfScreen(run, c.width, c.mark, "NEW"), saved) << "F5 brought back what F2 wrote";
    EXPECT_THAT(Row25(run), HasSubstr(" NEW "));
  }
}

// The editor's state on a fresh drawing over drive C, to call F2 directly.
struct SaveBench : FreshDrawing {
  TempFolder drive;
  SaveBench() {
    pc.dos.map_drive('C', drive.path());
    host.feed(pc.keyboard, {{'x', 0}, {'x', 0}});
  }
};

TEST(Save, F2PutsBackAFileGoneSinceButNeverWritesOverAReadOnlyOne) {
  SaveBench gone;
  gone.drawing.doc.FileName = "GONE.KTR";
  gone.drawing.doc.DrawingSaved = false;
  drawfile::SaveDrawing(gone.pc, gone.drawing);
  EXPECT_TRUE(gone.drawing.doc.DrawingSaved);
  EXPECT_EQ(gone.drive.read("GONE.KTR").substr(0, 3), "KT2");
  EXPECT_TRUE(gone.host.tones.empty());

  SaveBench locked;
  locked.drive.write("PLAN.KTR", "kept");
  MakeReadOnly(locked.drive, "PLAN.KTR");
  locked.drawing.doc.FileName = "PLAN.KTR";
  locked.drawing.doc.DrawingSaved = false;
  drawfile::SaveDrawing(locked.pc, locked.drawing);
  EXPECT_FALSE(locked.drawing.doc.DrawingSaved);
  EXPECT_EQ(locked.drive.read("PLAN.KTR"), "kept");
  ASSERT_EQ(locked.host.tones.size(), 1u);
  EXPECT_EQ(locked.pc.console.character_at(25, 20), 'P') << "status line back after the notice";
}

TEST(Save, ADiskThatFillsPartWayKeepsTheOldFileAndTheQuestionBeforeLeaving) {
  TempFolder drive;
  const std::string old_file = HandMadeFile();
  drive.write("PLAN.KTR", old_file);
  // The old file is a few hundred bytes; the bordered drawing needs more than the limit.
  const std::string script = kNewDrawing + "key F4\ntype plan\nkey Enter\nkey L\nkey F2\n";
  host::ScriptRun failed, leaving;
  {
    FileSizeLimit limit(1000);
    failed = RunOnDrive(drive, script);
    leaving = RunOnDrive(drive, script + "key x\nkey Q\n");
  }
  EXPECT_THAT(Row25(failed), StartsWith("Bad file name or disk unavailable. Press a key to continue." +
                                        std::string(19, ' ')));
  EXPECT_EQ(failed.tones.back().frequency_hz, 2000);
  EXPECT_THAT(Row25(leaving), StartsWith(kChangesNotSaved));
  EXPECT_EQ(drive.read("PLAN.KTR"), old_file);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(drive.path()), {}), 1) << "nothing stray";
}

}  // namespace
}  // namespace kestrand::testing
