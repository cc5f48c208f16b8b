// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drawfile/file_run.h"
#include "drawfile/file_commands.h"
#include "support/fresh_drawing.h"
#include "support/planes.h"

namespace kestrand::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Drives the program with scripted keys on a temporary folder that serves as its drive, then
// judges loading with F4 and reverting with F5 by pixels in video memory, by text rows and by the
// files left behind. A script is plain text, so a test goes further by running the same script
// again with more keys on the end; the folder keeps what an earlier run wrote. One revert test
// skips the scripts and calls RevertDrawing directly on a prepared drawing.
const std::string kLoadPlan = "key F4\ntype plan\nkey Enter\n";

TEST(Load, F4LoadsAHandMadeFileWithItsScaleAndName) {
  TempFolder drive;
  drive.write("PLAN.KTR", HandMadeFile());
  const auto run = RunOnDrive(drive, kNewDrawing + kLoadPlan);
  const machine::Video& video = run.pc->video;
  // Row 1 is sampled near both ends and in between; the clear pixel just below shows that the line
  // is one pixel thick there.
  for (int x : {1, 100, 638}) EXPECT_TRUE(PlaneBit(video, x, 1)) << x;
  EXPECT_FALSE(PlaneBit(video, 100, 2));
  // The name on the status line is the file's, whatever its name field says.
  EXPECT_THAT(Row25(run), StartsWith("  20\"              PLAN   "));
  // The inch scale is in force: the cursor sits in the middle of a 20-inch screen.
  const auto quit = RunOnDrive(drive, kNewDrawing + kLoadPlan + "key Q\n");
  EXPECT_THAT(TextRow(quit.pc->video, 1), HasSubstr("Kestrand Drafting System")) << "nothing to lose";
}

TEST(Load, F4AsksFirstWhenThereAreChanges) {
  TempFolder drive;
  drive.write("PLAN.KTR", HandMadeFile());
  auto run = RunOnDrive(drive, kNewDrawing + "key L\nkey F4\n");
  EXPECT_THAT(Row25(run), StartsWith(std::string(20, ' ') + "Changes not saved! OK to lose 'em? (Y/N)"));
  run = RunOnDrive(drive, kNewDrawing + "key L\nkey F4\nkey n\n");
  // The scale tells the two drawings apart: 16' belongs to the new one and 20" to the file, so
  // after N nothing was loaded.
  EXPECT_THAT(Row25(run), StartsWith("  16'              NO FILE"));
  run = RunOnDrive(drive, kNewDrawing + "key L\nkey F4\nkey y\ntype plan\nkey Enter\n");
  EXPECT_THAT(Row25(run), StartsWith("  20\""));
  // Giving up at the prompt loads nothing, and the changes are still asked about.
  run = RunOnDrive(drive, kNewDrawing + "key L\nkey F4\nkey y\nkey Esc\nkey Q\n");
  EXPECT_THAT(Row25(run), HasSubstr("Changes not saved!"));
}

TEST(Load, SlashDDeletesAtThePromptButNeverAReadOnlyFile) {
  struct Case {
    const char* name;
    const char* typed;
    bool read_only;
    bool deleted;
    const char* row25;
  };
  const Case cases[] = {
      {"delete", "plan/d", false, true, "  16'              NO FILE"},
      {"blanks before /D", "plan   /D", false, true, "  16'              NO FILE"},
      {"read-only", "plan/d", true, false, "File to Load:  File is Read-Only! Press a key to continue. "},
      {"no such file", "gone/d", false, false, "File to Load: That's a bad file name! Press a key to continue..."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Made anew for each case, so a deletion or a read-only mark cannot leak into the next. In the
    // last case PLAN.KTR must survive a request that names another file.
    TempFolder drive;
    drive.write("PLAN.KTR", HandMadeFile());
    if (k.read_only) MakeReadOnly(drive, "PLAN.KTR");
    const auto run = RunOnDrive(drive, kNewDrawing + "key F4\ntype " + k.typed + "\nkey Enter\n");
    EXPECT_EQ(!drive.exists("PLAN.KTR"), k.deleted);
    EXPECT_THAT(Row25(run), StartsWith(k.row25));
  }
}

TEST(Load, AForeignOrDamagedFileIsRefusedAndTheDrawingStays) {
  std::string damaged = HandMadeFile();
  // Byte 3 comes right after the three letters KT2 that open a drawing file, so those still match
  // and only the count is wrong.
  damaged[3] = char(0xFF);  // N past the end
  std::string bad_scale = HandMadeFile();
  // The last 13 bytes are five of scale and eight of name; a width of 0 goes in without changing
  // the file's length.
  bad_scale.replace(bad_scale.size() - 13, 5, "   0'");
  for (const std::string& bytes : {std::string("just some notes"), damaged, bad_scale}) {
    TempFolder drive;
    // This file exists from the start so that F3 asks about replacing it in both runs below. The
    // first y answers that question, the second the one about losing changes.
    drive.write("PLAN.KTR", "kept");
    drive.write("NOTES.TXT", bytes);
    const std::string script = kNewDrawing + "key F3\ntype plan\nkey Enter\nkey y\nkey Right\nkey L\n"
                                             "key F4\nkey y\ntype notes.txt\nkey Enter\n";
    const auto refused = RunOnDrive(drive, script);
    EXPECT_EQ(TextRow(refused.pc->video, 25).substr(19, 27), "That's not a Kestrand file!");
    // After the key the drawing, its scale and its name are the ones before.
    const auto after = RunOnDrive(drive, script + "key x\n");
    EXPECT_TRUE(PlaneBit(after.pc->video, 330, 174)) << "the line is still there";
    EXPECT_THAT(Row25(after), StartsWith("  16'              PLAN   "));
    EXPECT_EQ(drive.read("NOTES.TXT"), bytes);
  }
}

TEST(Revert, F5GoesBackToTheFileAndCountsAsSaved) {
  TempFolder drive;
  drive.write("PLAN.KTR", HandMadeFile());
  // No answer follows F5: it drops the changes without asking.
  const std::string script = kNewDrawing + kLoadPlan + "key L\nkey Right\nkey L\nkey F5\n";
  const auto run = RunOnDrive(drive, script);
  EXPECT_TRUE(PlaneBit(run.pc->video, 100, 1));
  EXPECT_FALSE(PlaneBit(run.pc->video, 330, 174)) << "the line drawn since is gone";
  EXPECT_THAT(Row25(run), StartsWith("  20\"              PLAN   "));
  const auto quit = RunOnDrive(drive, script + "key Q\n");
  EXPECT_THAT(TextRow(quit.pc->video, 1), HasSubstr("Kestrand Drafting System"));

}

TEST(Revert, F5WhenTheFileIsGoneKeepsTheDrawingAndItsChanges) {
  FreshDrawing d;
  TempFolder drive;
  d.pc.dos.map_drive('C', drive.path());
  // Queued before the call, because the notice about the missing file waits for a key and no
  // script is there to press one.
  d.host.feed(d.pc.keyboard, {{'x', 0}});
  d.line(300, 100, 400, 100, 2);
  d.drawing.doc.FileName = "GONE.KTR";
  d.drawing.doc.DrawingSaved = false;
  drawfile::RevertDrawing(d.pc, d.drawing);
  EXPECT_FALSE(d.drawing.doc.DrawingSaved);
  EXPECT_TRUE(d.drawn(350, 100));
  EXPECT_EQ(d.drawing.doc.FileName, "GONE.KTR");
  EXPECT_EQ(d.host.tones.size(), 1u);
}

TEST(Revert, F5WithoutAFileDoesNothing) {
  TempFolder drive;
  const auto run = RunOnDrive(drive, kNewDrawing + "key L\nkey F5\n");
  EXPECT_TRUE(run.tones.empty());
  EXPECT_TRUE(PlaneBit(run.pc->video, 320, 174));
}

}  // namespace
}  // namespace kestrand::testing
