// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/convert/drawings.h"
#include "support/parse_options.h"
#include "support/planes.h"
#include "support/script_run.h"

namespace kestrand::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Starts headless runs with a drawing on the command line and reads the outcome off the screen:
// the status line in row 25, the menu title in row 1, or the error frame in rows 10 to 14. Open
// appends the headless arguments, parses the list and plays the script text, and the run stops
// with the screen as the last key left it. A test that needs a later screen therefore starts a
// second run with one more key. Lists that must be refused go to Parse directly, because Open
// treats a refusal as a failure.
host::ScriptRun Open(const std::string& script, std::vector<std::string> args) {
  args.insert(args.end(), {"--headless", "--script", "given.txt"});
  std::string error;
  const auto options = Parse(args, error);
  EXPECT_TRUE(options) << error;
  return host::RunScript(script, options ? *options : host::Options{});
}

TEST(OpenDrawing, TheDrawingNamedStartsInTheEditorWithItsScaleNameAndPlane) {
  TempFolder folder;
  WriteSampleFolder(folder);
  // Lower case names reach DOS upper-cased.
  std::filesystem::rename(folder / "WALL.KTR", folder / "wall.ktr");
  const auto run = Open("", {(folder / "wall.ktr").string()});
  EXPECT_THAT(TextRow(run.pc->video, 25), StartsWith("  120\"             WALL"));
  EXPECT_TRUE(PlaneBit(run.pc->video, 40, 21));
  // This point lies on the sample's diagonal, which passes x = 40 + (50 - 20) * 2 = 100 at image
  // row 50. The picture appears one row lower on the screen, hence 51.
  EXPECT_TRUE(PlaneBit(run.pc->video, 100, 51));
  // Nothing unsaved: Q leaves at once for the menu.
  const auto quit = Open("key Q\n", {(folder / "wall.ktr").string()});
  EXPECT_THAT(TextRow(quit.pc->video, 1), HasSubstr("Kestrand Drafting System"));
}

TEST(OpenDrawing, ADrawingInASubfolderOfAGivenDriveCOpensThere) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "JOBS");
  folder.write("JOBS/PLAN.KTR", SampleDrawing());
  // The given folder becomes the root of drive C, so the drawing in it is reached as
  // C:\JOBS\PLAN.KTR.
  const auto run = Open("", {"--drive", "C=" + folder.path().string(), (folder / "JOBS" / "PLAN.KTR").string()});
  EXPECT_THAT(TextRow(run.pc->video, 25), StartsWith("  24'              PLAN"));
  // Opening also moves the current directory to the drawing's folder.
  EXPECT_EQ(run.pc->dos.current_directory(), "C:\\JOBS");
}

TEST(OpenDrawing, ADamagedFileIsRefusedOnTheScreenThenTheMenuFollows) {
  TempFolder folder;
  WriteSampleFolder(folder);
  // With no keys to play, the run ends while the message is still up. The second run answers it
  // with Enter and finds the menu.
  const auto refused = Open("", {(folder / "BAD.KTR").string()});
  EXPECT_THAT(TextRow(refused.pc->video, 25), HasSubstr("That's not a Kestrand file!"));
  const auto menu = Open("key Enter\n", {(folder / "BAD.KTR").string()});
  EXPECT_THAT(TextRow(menu.pc->video, 1), HasSubstr("Kestrand Drafting System"));
}

// Long, spaced, case-differing and accented host names open under the short name the
// listing shows, and F2 writes the very file that was opened.
TEST(OpenDrawing, AHostNameDosCannotHoldOpensUnderItsShortNameAndF2WritesItBack) {
  const struct {
    const char* host;
    const char* folder;  // of the drive C given, or nullptr
    const char* status;
  } cases[] = {
      {"My Plan (copy).KTR", nullptr, "  24'              MYPLAN~1 "},
      {"plan.ktr", nullptr, "  24'              PLAN~1 "},
      {"PLAN.KTR", nullptr, "  24'              PLAN "},
      {"gr\xC3\xBCn.ktr", nullptr, "  24'              GR\u00DCN "},
      {"Old Jobs/Living room.ktr", ".", "  24'              LIVING~1 "},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.host);
    TempFolder folder;
    std::filesystem::create_directory(folder / "Old Jobs");
    // All five files are present in every case, so that names can clash and a save to the wrong
    // file is noticed.
    for (const char* name : {"PLAN.KTR", "plan.ktr", "My Plan (copy).KTR", "gr\xC3\xBCn.ktr", "Old Jobs/Living room.ktr"}) {
      // The name stored inside is OLD in each file, so the name in the status line must come from
      // the file name.
      folder.write(name, SampleDrawing(24, '\'', "OLD"));
    }
    std::vector<std::string> args;
    if (k.folder != nullptr) args = {"--drive", "C=" + folder.path().string()};
    args.push_back((folder / k.host).string());
    const auto run = Open("key L\nkey Right\nkey L\nkey F2\n", args);
    ASSERT_EQ(run.exit_code, 0) << run.message;
    EXPECT_THAT(TextRow(run.pc->video, 25), StartsWith(k.status));
    for (const char* name : {"PLAN.KTR", "plan.ktr", "My Plan (copy).KTR", "gr\xC3\xBCn.ktr", "Old Jobs/Living room.ktr"}) {
      // Each file must still equal the sample exactly when it is not the one opened: the opened
      // file has to change and the other four must not. The std::string makes this compare text
      // rather than pointers.
      EXPECT_EQ(folder.read(name) == SampleDrawing(24, '\'', "OLD"), std::string(name) != k.host) << name;
    }
  }
}

TEST(OpenDrawing, MissingFilesOfLongNamesAndFilesOffDriveCAreRefusedBeforeTheStart) {
  TempFolder folder;
  TempFolder elsewhere;
  folder.write("PLAN.KTR", SampleDrawing());
  // Only PLAN.KTR exists. The long and spaced names are refused because no such file is there; the
  // test above opens names of that kind. The --drive case names a file that does exist but lies
  // outside the folder given as C.
  const std::vector<std::vector<std::string>> refused = {
      {(folder / "LONGERNAME.KTR").string()},
      {(folder / "TWO.DOTS.KTR").string()},
      {(folder / "A PLAN.KTR").string()},
      // Only PLAN.KTR is there: the file named is not, and no other stands in for it.
      {(folder / "plan.ktr").string()},
      {"--drive", "C=" + elsewhere.path().string(), (folder / "PLAN.KTR").string()},
      {(folder / "PLAN.KTR").string(), (folder / "WALL.KTR").string()},
  };
  for (const auto& args : refused) {
    std::string error;
    EXPECT_FALSE(Parse(args, error)) << args.back();
    EXPECT_FALSE(error.empty());
  }
}

// A desktop launch shows no standard error: a drawing it cannot open is named with the
// reason in a frame over the opening menu, and any key leaves the menu.
TEST(OpenDrawing, FromTheDesktopADrawingThatCannotBeOpenedIsNamedOverTheMenu) {
  TempFolder folder;
  WriteSampleFolder(folder);
  folder.write("Broken plan.ktr", "KT2 not a drawing");
  const struct {
    const char* file;
    const char* named;
    // For BAD.KTR only the start of the reason is given, which leaves the detail in brackets open.
    const char* reason;
  } cases[] = {
      {"Missing plan.KTR", "Missing plan.KTR", "There is no such file."},
      {"GONE.KTR", "GONE.KTR", "There is no such file."},
      {"Broken plan.ktr", "Broken plan.ktr", "It is not a Kestrand drawing (too short)."},
      {"BAD.KTR", "BAD.KTR", "It is not a Kestrand drawing"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.file);
    const std::string path = (folder / k.file).string();
    // With --desktop even a missing file gets through parsing and the run ends with exit code 0,
    // where the plain command line refuses it before the start.
    const auto run = Open("", {"--desktop", path});
    ASSERT_EQ(run.exit_code, 0) << run.message;
    EXPECT_THAT(TextRow(run.pc->video, 10), HasSubstr("The drawing could not be opened:"));
    // The frame shows the host's name for the file, not a DOS short name.
    EXPECT_THAT(TextRow(run.pc->video, 11), HasSubstr(k.named));
    EXPECT_THAT(TextRow(run.pc->video, 12), HasSubstr(k.reason));
    EXPECT_THAT(TextRow(run.pc->video, 14), HasSubstr("Press a key for the opening menu."));
    const auto menu = Open("key Space\n", {"--desktop", path});
    EXPECT_THAT(TextRow(menu.pc->video, 1), HasSubstr("Kestrand Drafting System"));
    EXPECT_THAT(TextRow(menu.pc->video, 10), ::testing::Not(HasSubstr("could not be opened")));
    // Row 12 held the reason in the first run, so finding a menu entry there shows that the menu
    // is whole again once the frame has gone.
    EXPECT_THAT(TextRow(menu.pc->video, 12), HasSubstr("Load Drawing"));
  }
  // A drawing that opens is opened as before.
  const auto opened = Open("", {"--desktop", (folder / "WALL.KTR").string()});
  EXPECT_THAT(TextRow(opened.pc->video, 25), StartsWith("  120\"             WALL"));
}

}  // namespace
}  // namespace kestrand::testing
