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
  EXPECT_TRUE(PlaneBit(run.pc->video, 100, 51));
  // Nothing unsaved: Q leaves at once for the menu.
  const auto quit = Open("key Q\n", {(folder / "wall.ktr").string()});
  EXPECT_THAT(TextRow(quit.pc->video, 1), HasSubstr("Kestrand Drafting System"));
}

TEST(OpenDrawing, ADrawingInASubfolderOfAGivenDriveCOpensThere) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "JOBS");
  folder.write("JOBS/PLAN.KTR", SampleDrawing());
  const auto run = Open("", {"--drive", "C=" + folder.path().string(), (folder / "JOBS" / "PLAN.KTR").string()});
  EXPECT_THAT(TextRow(run.pc->video, 25), StartsWith("  24'              PLAN"));
  EXPECT_EQ(run.pc->dos.current_directory(), "C:\\JOBS");
}

TEST(OpenDrawing, ADamagedFileIsRefusedOnTheScreenThenTheMenuFollows) {
  TempFolder folder;
  WriteSampleFolder(folder);
  const auto refused = Open("", {(folder / "BAD.KTR").string()});
  EXPECT_THAT(TextRow(refused.pc->video, 25), HasSubstr("That's not a Kestrand file!"));
  const auto menu = Open("key Enter\n", {(folder / "BAD.KTR").string()});
  EXPECT_THAT(TextRow(menu.pc->video, 1), HasSubstr("Kestrand Drafting System"));
}

TEST(OpenDrawing, NamesDosCannotHoldAndFilesOffDriveCAreRefusedBeforeTheStart) {
  TempFolder folder;
  TempFolder elsewhere;
  const std::vector<std::vector<std::string>> refused = {
      {(folder / "LONGERNAME.KTR").string()},
      {(folder / "TWO.DOTS.KTR").string()},
      {(folder / "A PLAN.KTR").string()},
      {"--drive", "C=" + elsewhere.path().string(), (folder / "PLAN.KTR").string()},
      {(folder / "PLAN.KTR").string(), (folder / "WALL.KTR").string()},
  };
  for (const auto& args : refused) {
    std::string error;
    EXPECT_FALSE(Parse(args, error)) << args.back();
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace kestrand::testing
