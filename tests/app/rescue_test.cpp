// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <cstdio>
#include <filesystem>
#include <string>

#include "drawfile/rescue_copy.h"
#include "drawformat/file_layout.h"
#include "drawformat/image_block.h"
#include "support/fresh_drawing.h"
#include "support/script_run.h"

namespace kestrand::testing {
namespace {

using ::testing::HasSubstr;

// A 16-foot drawing with one line in it, not saved.
const std::string kChanged = NewDrawingKeys() + "key Right\nkey L\n";

// Takes the picture from video memory into the same array type that ParseDrawingFile fills, so two
// whole drawings compare with a single ==.
std::array<uint8_t, drawformat::kImageBytes> DrawingOf(machine::Video& video) {
  std::array<uint8_t, drawformat::kImageBytes> image{};
  drawformat::ReadDrawingImage(video, image);
  return image;
}

// The file must load as the drawing the run left: its picture, scale and name.
void ExpectRescueOf(const host::ScriptRun& run, const std::string& bytes, const std::string& base_name) {
  std::array<uint8_t, drawformat::kImageBytes> image{};
  const std::vector<uint8_t> file(bytes.begin(), bytes.end());
  const drawformat::ParsedDrawing parsed = drawformat::ParseDrawingFile(file, image);
  // The checks below read what the parser filled in, so they mean nothing after a failed parse.
  // The ASSERT leaves only this helper; the calling test goes on with its next line.
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(parsed.scale.screen_width, 16);
  EXPECT_EQ(parsed.scale.unit_mark, '\'');
  EXPECT_EQ(image, DrawingOf(run.pc->video));
  // The name field is the last 8 bytes of the file. It is compared with the base name alone,
  // without .KTR, and RESCUE01 fills all 8 places.
  EXPECT_EQ(bytes.substr(bytes.size() - 8), drawformat::NameField(base_name));
}

TEST(RescueCopy, EndingWithUnsavedChangesWritesTheDrawingUnderTheFirstFreeName) {
  TempFolder drive;
  const host::ScriptRun first = RunOnDrive(drive, kChanged + "signal term\nkey L\n");
  // 143 is 128 + 15, the number of SIGTERM.
  EXPECT_EQ(first.exit_code, 143);
  EXPECT_THAT(first.message, HasSubstr("ended by SIGTERM"));
  EXPECT_THAT(first.message, HasSubstr((drive.path() / "RESCUE01.KTR").string()));
  ExpectRescueOf(first, drive.read("RESCUE01.KTR"), "RESCUE01");

  // Earlier copies, a read-only one among them, stay as they are.
  drive.write("RESCUE02.KTR", "not a drawing");
  std::filesystem::permissions(drive.path() / "RESCUE02.KTR", std::filesystem::perms::owner_read);
  const std::string earlier = drive.read("RESCUE01.KTR");
  // The extra Down and L make this drawing differ from the first one, so a copy written over
  // RESCUE01.KTR would show in the comparison with the earlier bytes.
  const host::ScriptRun second = RunOnDrive(drive, kChanged + "key Down\nkey L\nsignal hup\n");
  EXPECT_EQ(second.exit_code, 129);
  EXPECT_THAT(second.message, HasSubstr("ended by SIGHUP"));
  // RESCUE01 and RESCUE02 are both taken by now, so the first free number is 3, and the name field
  // inside the file has to follow the number that was used.
  ExpectRescueOf(second, drive.read("RESCUE03.KTR"), "RESCUE03");
  EXPECT_EQ(drive.read("RESCUE01.KTR"), earlier);
  EXPECT_EQ(drive.read("RESCUE02.KTR"), "not a drawing");
  std::filesystem::permissions(drive.path() / "RESCUE02.KTR", std::filesystem::perms::owner_all);
}

// Ctrl-C in a run without a window ends it as SIGTERM does; and a signal on the last
// line is the run's end, not a finished script.
TEST(RescueCopy, AnInterruptOrASignalOnTheLastLineStillWritesTheCopy) {
  struct Case {
    const char* line;
    const char* name;
    int status;  // 128 + the signal, as a shell reports an end by it
  };
  // The SIGTERM case has no newline, so a last line without its line end is covered as well. The
  // codes are 128 + 2 for SIGINT, 128 + 15 for SIGTERM and 128 + 1 for SIGHUP.
  for (const Case& c : {Case{"signal int\n", "SIGINT", 130}, Case{"signal term", "SIGTERM", 143},
                        Case{"signal hup\n", "SIGHUP", 129}}) {
    const std::string line = c.line, name = c.name;
    TempFolder drive;
    const host::ScriptRun run = RunOnDrive(drive, kChanged + line);
    EXPECT_EQ(run.exit_code, c.status) << line;
    EXPECT_THAT(run.message, HasSubstr(std::string("ended by ") + name));
    ExpectRescueOf(run, drive.read("RESCUE01.KTR"), "RESCUE01");
  }
}

TEST(RescueCopy, WithNothingToLoseTheRunEndsAtOnceAndWritesNothing) {
  // The empty string lets the signal arrive with no key pressed; the other start has a new drawing
  // open with nothing drawn in it.
  for (const std::string& before : {std::string(), NewDrawingKeys()}) {
    TempFolder drive;
    const host::ScriptRun run = RunOnDrive(drive, before + "signal term\nkey N\n");
    EXPECT_EQ(run.exit_code, 143);
    // The exit code still tells of the signal, but there is no message, as there is no copy whose
    // path could be named.
    EXPECT_EQ(run.message, "");
    EXPECT_TRUE(std::filesystem::is_empty(drive.path())) << before;
  }
}

// The state folder of these runs, wherever the tests are run from.
class StateHome {
 public:
  // The old value is copied before setenv, because the pointer from getenv may no longer be good
  // once the variable is changed.
  explicit StateHome(const std::filesystem::path& folder) {
    if (const char* was = std::getenv("XDG_STATE_HOME")) was_ = was;
    ::setenv("XDG_STATE_HOME", folder.c_str(), 1);
  }
  // Puts back what the constructor found. Where two of these overlap in one test, the later one is
  // destroyed first and restores the folder of the earlier one, which then restores the value from
  // before the test.
  ~StateHome() {
    if (was_) {
      ::setenv("XDG_STATE_HOME", was_->c_str(), 1);
    } else {
      ::unsetenv("XDG_STATE_HOME");
    }
  }

 private:
  // Empty when the variable was not set at all, which is different from being set to an empty
  // string.
  std::optional<std::string> was_;
};

TEST(RescueCopy, ANameTakenByAnythingIsPassedOver) {
  TempFolder outside;
  outside.write("RESCUE01.KTR", "outside");
  // Each take puts something other than a regular file at the first rescue name. The lambdas
  // capture nothing, which is what lets them convert to a plain function pointer; the folder for
  // link targets is passed in instead.
  const struct {
    const char* name;
    void (*take)(const std::filesystem::path& file, const std::filesystem::path& outside);
  } cases[] = {
      {"a FIFO", [](const std::filesystem::path& file, const std::filesystem::path&) { ::mkfifo(file.c_str(), 0644); }},
      {"a dangling link",
       [](const std::filesystem::path& file, const std::filesystem::path& outside) {
         // The target does not exist, so a check that follows links would call the name free, and
         // creating the file through the link would make "nowhere" outside the drive.
         std::filesystem::create_symlink(outside / "nowhere", file);
       }},
      {"a link out of the drive",
       [](const std::filesystem::path& file, const std::filesystem::path& outside) {
         // Here the target does exist, so writing through the link would change a file outside the
         // drive; the check after the loop looks for that.
         std::filesystem::create_symlink(outside / "RESCUE01.KTR", file);
       }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    TempFolder drive;
    k.take(drive / "RESCUE01.KTR", outside.path());
    const host::ScriptRun run = RunOnDrive(drive, kChanged + "signal term\n");
    EXPECT_EQ(run.exit_code, 143);
    EXPECT_THAT(run.message, HasSubstr((drive.path() / "RESCUE02.KTR").string()));
    ExpectRescueOf(run, drive.read("RESCUE02.KTR"), "RESCUE02");
    EXPECT_TRUE(std::filesystem::is_symlink(drive / "RESCUE01.KTR") ||
                std::filesystem::is_fifo(drive / "RESCUE01.KTR"));
  }
  EXPECT_EQ(outside.read("RESCUE01.KTR"), "outside");
}

// The current folder gone, then the root read-only, then the state folder unusable.
TEST(RescueCopy, FallsBackToTheRootThenTheStateFolderAndOnlyThenIsLost) {
  TempFolder drive, state;
  // Declared after state, so the variable is restored before that folder object is destroyed.
  const StateHome home(state.path());
  FreshDrawing d;
  d.pc.dos.map_drive('C', drive.path());
  d.pc.graphics.line(10, 10, 300, 200, 2);
  std::filesystem::create_directory(drive / "SUB");
  ASSERT_EQ(d.pc.dos.change_directory("SUB"), machine::DosError::None);
  // The folder goes away behind the emulated DOS, whose current directory is still SUB, so the
  // copy cannot go there and has to land in the root of the drive.
  std::filesystem::remove(drive / "SUB");

  EXPECT_EQ(drawfile::WriteRescueCopy(d.pc, d.drawing.scale).value_or(""), (drive.path() / "RESCUE01.KTR").string());
  // Mode 0555 has no write permission, and without it no new name can be made in the root either.
  std::filesystem::permissions(drive.path(), std::filesystem::perms(0555));
  const auto kept = state.path() / "kestrand" / "rescue" / "RESCUE01.KTR";
  // Numbering starts again in the state folder: RESCUE01 is free there although the root already
  // has one. The test makes neither kestrand nor rescue, so the writer has to create both; the
  // second call then finds 01 taken and uses 02.
  EXPECT_EQ(drawfile::WriteRescueCopy(d.pc, d.drawing.scale).value_or(""), kept.string());
  EXPECT_EQ(drawfile::WriteRescueCopy(d.pc, d.drawing.scale).value_or(""), (kept.parent_path() / "RESCUE02.KTR").string());
  std::array<uint8_t, drawformat::kImageBytes> image{};
  const std::string bytes = state.read("kestrand/rescue/RESCUE01.KTR");
  ASSERT_TRUE(drawformat::ParseDrawingFile(std::vector<uint8_t>(bytes.begin(), bytes.end()), image).ok());
  EXPECT_EQ(image, DrawingOf(d.pc.video));

  state.write("file", "");
  // A regular file stands where the state folder should be, so no folder can be made below it and
  // the last place to write is gone.
  const StateHome unusable(state.path() / "file");
  EXPECT_FALSE(drawfile::WriteRescueCopy(d.pc, d.drawing.scale));
  // Entries cannot be deleted from a folder without write permission, so it is given back before
  // the test ends.
  std::filesystem::permissions(drive.path(), std::filesystem::perms::owner_all);
}

TEST(RescueCopy, WhenNoNameIsFreeAnywhereTheRunSaysTheDrawingIsLost) {
  TempFolder drive, state;
  state.write("file", "");
  // With the state folder unusable too, the taken names on the drive leave nowhere to fall back
  // to.
  const StateHome home(state.path() / "file");
  // Takes every two-digit number from RESCUE01 to RESCUE99. Each name is 12 characters plus the
  // closing zero, which fits the buffer of 16.
  for (int n = 1; n <= 99; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "RESCUE%02d.KTR", n);
    drive.write(name, "taken");
  }
  const host::ScriptRun run = RunOnDrive(drive, kChanged + "signal term\n");
  // The code is 4 and not 143, so a caller can tell a lost drawing from an end by SIGTERM whose
  // copy was written.
  EXPECT_EQ(run.exit_code, 4) << "apart from 1, a bad option";
  EXPECT_THAT(run.message, HasSubstr("could not be written"));
}

}  // namespace
}  // namespace kestrand::testing
