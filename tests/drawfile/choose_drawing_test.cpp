// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drawfile/file_run.h"

namespace kestrand::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Runs the whole program from key scripts on a temporary drive C and judges Load Drawing by what
// each run leaves: the screen, the current directory and the host files. Scripts begin with
// kOpenPicker, then pick an entry or type a name. A run starts the program anew, so to look at a
// state and then at what follows it, a test runs the same keys twice, the second time with more at
// the end. Changes to the drive do outlast a run and are met by the next one.
const std::string kOpenPicker = "key L\nwait 100\n";

// WORK holds a folder but no drawing, so its list starts with [..]. WORK.OLD has a dot, so by its
// name alone it could be taken for a file with an extension.
struct Folders {
  TempFolder c;
  Folders() {
    std::filesystem::create_directories(c / "WORK" / "PLANS");
    std::filesystem::create_directories(c / "WORK.OLD");
    c.write("WORK/PLANS/PLAN.KTR", HandMadeFile());
    c.write("WORK.OLD/FLOOR.KTR", HandMadeFile());
    c.write("ROOM.KTR", HandMadeFile());
  }
};

TEST(ChooseDrawing, ATypedNameLoadsAndAlsoTheFirstLetterTyped) {
  Folders f;
  const auto run = RunOnDrive(f.c, kOpenPicker + "type room\nkey Enter\n");
  EXPECT_EQ(run.pc->video.mode(), machine::VideoMode::Ega640x350);
  // The bottom row shows ROOM, from the file's name, and not HAND, the name stored inside the
  // hand-made file.
  EXPECT_THAT(Row25(run), StartsWith("  20\"              ROOM   "));
  // The hand-made drawing has pixel row 1 set and the rest blank, so a set bit there shows that
  // the picture itself was loaded.
  EXPECT_TRUE(PlaneBit(run.pc->video, 100, 1));
}

TEST(ChooseDrawing, WalksIntoDirectoriesByPickTypedNameOrPathAndQuitBringsBackTheStart) {
  Folders f;
  struct Case {
    const char* name;
    const char* keys;
    const char* directory;
  };
  // Left on the first entry wraps round to the last, which is [WORK]. In the bracket cases w
  // starts the name, Left goes back over it, and [work] is typed across it. Going up again needs
  // only Enter, because [..] stands first in WORK.
  const Case cases[] = {
      // ROOM.KTR, [WORK.OLD], [WORK]; then [..], [PLANS].
      {"picked", "key Right\nkey Right\nkey Enter\nwait 100\n", " C:\\WORK "},
      {"picked twice", "key Left\nkey Enter\nwait 100\nkey Right\nkey Enter\nwait 100\n", " C:\\WORK\\PLANS "},
      // A bracket can stand only over the first character typed, which starts the name.
      {"typed in brackets", "type w\nkey Left\ntype [work]\nkey Enter\nwait 100\n", " C:\\WORK "},
      {"typed path", "type c:\\work.old\\\nkey Enter\nwait 100\n", " C:\\WORK.OLD "},
      {"up again", "type w\nkey Left\ntype [work]\nkey Enter\nwait 100\nkey Enter\nwait 100\n", " C:\\ "},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const auto run = RunOnDrive(f.c, kOpenPicker + k.keys);
    EXPECT_THAT(TextRow(run.pc->video, 6), HasSubstr(k.directory));
  }
  // The last Enter needs no arrow key: files are listed before folders, so PLAN.KTR is the first
  // entry in PLANS.
  const auto loaded = RunOnDrive(f.c, kOpenPicker + "type w\nkey Left\ntype [work]\nkey Enter\nwait 100\nkey Right\n"
                                                    "key Enter\nwait 100\nkey Enter\n");
  EXPECT_THAT(Row25(loaded), StartsWith("  20\"              PLAN   "));
  // This run and the next differ by the final Q alone. Esc goes back to the menu with WORK still
  // current, and quitting restores the directory the program started in.
  const auto quit = RunOnDrive(f.c, kOpenPicker + "type w\nkey Left\ntype [work]\nkey Enter\nwait 100\nkey Esc\nkey Q\n");
  EXPECT_EQ(quit.pc->dos.current_directory(), "C:\\");
  const auto stayed = RunOnDrive(f.c, kOpenPicker + "type w\nkey Left\ntype [work]\nkey Enter\nwait 100\nkey Esc\n");
  EXPECT_EQ(stayed.pc->dos.current_directory(), "C:\\WORK") << "until QUIT";
}

// Host names DOS cannot hold as they stand are picked or typed under the short names the
// picker shows, and F2 writes back to the very host file loaded.
TEST(ChooseDrawing, ShortNamesOfLongSpacedCaseDifferingAndAccentedFilesLoadAndF2WritesThemBack) {
  TempFolder c;
  // plan.ktr and PLAN.KTR must be two separate files, so the host folder has to tell upper from
  // lower case. PLAN.KTR keeps its name as the short one, and plan.ktr becomes PLAN~1.KTR.
  const std::vector<std::string> files = {"My Plan (copy).KTR", "plan.ktr", "PLAN.KTR", "gr\xC3\xBCn.ktr",
                                          "Old Jobs/Living room.ktr"};
  std::filesystem::create_directory(c / "Old Jobs");
  const struct {
    const char* name;
    const char* keys;
    const char* written;
  } cases[] = {
      // GR\x9AN.KTR, MYPLAN~1.KTR, PLAN.KTR, PLAN~1.KTR, [OLDJOB~1]
      {"picked", "key Right\nkey Enter\n", "My Plan (copy).KTR"},
      {"typed", "type myplan~1\nkey Enter\n", "My Plan (copy).KTR"},
      {"case-differing", "type plan~1\nkey Enter\n", "plan.ktr"},
      {"upper case", "type plan\nkey Enter\n", "PLAN.KTR"},
      {"accented, typed in lower case", "type gr\u00FCn\nkey Enter\n", "gr\xC3\xBCn.ktr"},
      {"in a long folder", "type oldjob~1\\\nkey Enter\nwait 100\ntype living~1\nkey Enter\n", "Old Jobs/Living room.ktr"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    // All files are written afresh for each case, because the run before has changed one of them.
    for (const std::string& file : files) c.write(file, HandMadeFile());
    // The keys between loading and F2 alter the drawing, so the file written back differs from the
    // hand-made one.
    const auto run = RunOnDrive(c, kOpenPicker + k.keys + "key L\nkey Down\nkey L\nkey F2\n");
    ASSERT_EQ(run.exit_code, 0) << run.message;
    // Exactly the chosen file may change. A save under the short name, or to the twin that differs
    // in case, would leave the chosen one as it was and fail here.
    for (const std::string& file : files) EXPECT_EQ(c.read(file) != HandMadeFile(), file == k.written) << file;
  }
}

// A name ending in a backslash, or a drive and colon, is a folder: it never gets the
// extension, so it is reached whether or not its name has a dot.
TEST(ChooseDrawing, TypedFoldersAreReachedWithoutADot) {
  Folders f;
  f.c.write("WORK/NOTES.TXT", "a folder must hold a file to be gone to");
  TempFolder d;
  d.write("DESK.KTR", HandMadeFile());
  host::Options options;
  // A second host folder becomes drive D, with a drawing of its own to recognise it by.
  options.drives.emplace_back('D', d.path().string());
  struct Case {
    const char* typed;
    const char* directory;
  };
  const Case cases[] = {
      {"c:\\work\\", " C:\\WORK "},
      {"c:\\work\\plans\\", " C:\\WORK\\PLANS "},
      {"work\\", " C:\\WORK "},
      {"d:\\", " D:\\ "},
      {"d:", " D:\\ "},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed);
    const auto run = RunOnDrive(f.c, kOpenPicker + "type " + k.typed + "\nkey Enter\nwait 100\n", {}, options);
    EXPECT_THAT(TextRow(run.pc->video, 6), HasSubstr(k.directory));
    // The directory line alone could change while the old list stayed, so ROOM.KTR, which lies
    // only in the root of C, must be gone too.
    EXPECT_THAT(TextRow(run.pc->video, 8), Not(HasSubstr("ROOM.KTR"))) << "the picker shows the folder";
  }
  const auto loaded = RunOnDrive(f.c, kOpenPicker + "type d:\nkey Enter\nwait 100\nkey Enter\n", {}, options);
  EXPECT_THAT(Row25(loaded), StartsWith("  20\"              DESK   "));
}

TEST(ChooseDrawing, RefusalsGoBackToTheMenuAfterTheirNotice) {
  Folders f;
  f.c.write("NOTES.KTR", "not a drawing");
  f.c.write("LOCKED.KTR", HandMadeFile());
  MakeReadOnly(f.c, "LOCKED.KTR");
  struct Case {
    const char* name;
    const char* typed;
    int row;
    const char* notice;
  };
  // The path with no file ends in two backslashes once the C++ escapes are read; with a single one
  // it would be a folder and be opened. NOTES.KTR has a good name and is found, but its contents
  // are refused, and that notice stands in row 25 instead of 22.
  const Case cases[] = {
      {"no such file", "gone", 22, " That's a bad file name! Press a key to continue. "},
      {"a bad name", "a b", 22, " That's a bad file name! Press a key to continue. "},
      {"a path with no file", "c:\\work\\\\", 22, " That's a bad file name! Press a key to continue. "},
      {"read-only delete", "locked/d", 22, " File is Read-Only! Press a key to continue. "},
      {"no drawing file", "notes", 25, "That's not a Kestrand file!"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const std::string script = kOpenPicker + "type " + k.typed + "\nkey Enter\n";
    const auto shown = RunOnDrive(f.c, script);
    EXPECT_THAT(TextRow(shown.pc->video, k.row), HasSubstr(k.notice));
    // The second run repeats the refusal and adds one key, which must lead from the notice to the
    // text menu.
    const auto back = RunOnDrive(f.c, script + "key x\nwait 100\n");
    EXPECT_EQ(back.pc->video.mode(), machine::VideoMode::Text80x25);
    EXPECT_THAT(TextRow(back.pc->video, 12), HasSubstr(" Load Drawing "));
  }
  // The refused delete must leave the file in place, and the refused load must leave its bytes
  // alone.
  EXPECT_TRUE(f.c.exists("LOCKED.KTR"));
  EXPECT_EQ(f.c.read("NOTES.KTR"), "not a drawing");
}

// Here a blank stands before /d, while the read-only case above types locked/d without one; both
// are taken as a delete.
TEST(ChooseDrawing, SlashDDeletesAndTheMenuComesBack) {
  Folders f;
  const auto run = RunOnDrive(f.c, kOpenPicker + "type room /d\nkey Enter\nwait 100\n");
  EXPECT_FALSE(f.c.exists("ROOM.KTR"));
  EXPECT_THAT(TextRow(run.pc->video, 12), HasSubstr(" Load Drawing "));
}

}  // namespace
}  // namespace kestrand::testing
