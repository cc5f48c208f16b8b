// SPDX-License-Identifier: GPL-3.0-or-later
// What the command-line conversions, prints and thumbnails refuse, through the executable.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>

#include "host/convert/drawings.h"
#include "support/kestrand_process.h"

namespace kestrand::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// Runs the executable in a temporary folder on sources, targets and options it has to turn down,
// and checks the exit status, the wording of the output and what the folder holds afterwards.
// Kestrand takes the arguments as one string and gives back an Outcome with status and output; the
// thumbnailer's traps go through KestrandProcess instead, which can put a time limit on the run. A
// refusal has to come before any damage, so the tests look at the files as well as the message.
// Some tests set an accepted run beside a refused one to mark where the rule ends.
TEST(Refusals, AnExportOverAnythingButARegularFileIsRefusedAndLeavesItAsItWas) {
  TempFolder folder;
  WriteSampleFolder(folder);
  // The target of link.png. An export that wrote through the link would replace this text, which
  // is read back after the loop.
  folder.write("aim.png", "kept");
  fs::create_symlink("aim.png", folder / "link.png");
  // The target does not exist, so an export that followed this link would create nowhere.png.
  fs::create_symlink("nowhere.png", folder / "dangling.png");
  // Opening a FIFO for writing normally blocks until someone reads it, and nobody does here, so
  // the refusal has to come before such an open.
  ASSERT_EQ(::mkfifo((folder / "fifo.png").c_str(), 0600), 0);
  fs::create_directory(folder / "folder.png");
  for (const auto& [name, reason] : std::vector<std::pair<std::string, std::string>>{
           {"link.png", "is a symbolic link"},
           {"dangling.png", "is a symbolic link"},
           {"fifo.png", "is not a regular file"},
           {"folder.png", "is a folder"}}) {
    SCOPED_TRACE(name);
    // symlink_status describes the link itself. Plain status would follow it and could not tell a
    // link that was replaced by a regular file from one that stayed.
    const auto type = fs::symlink_status(folder / name).type();
    const Outcome outcome = Kestrand(folder, "--export-filename " + name + " PLAN.KTR");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, HasSubstr("\"PLAN.KTR\" was not converted: \"" + name + "\" " + reason));
    EXPECT_EQ(fs::symlink_status(folder / name).type(), type);
  }
  EXPECT_EQ(folder.read("aim.png"), "kept");
  EXPECT_FALSE(fs::exists(folder / "nowhere.png"));
  const Outcome missing = Kestrand(folder, "--export-type png --export-dir gone PLAN.KTR");
  EXPECT_EQ(missing.status, 1);
  EXPECT_THAT(missing.output, HasSubstr("--export-dir \"gone\" does not exist"));
  // The printer target lies in a folder that does not exist, and the message has to name that
  // folder instead of asking about the printer.
  const Outcome print = Kestrand(folder, "--print --printer gone/plan.pdf PLAN.KTR");
  EXPECT_EQ(print.status, 1);
  EXPECT_THAT(print.output, HasSubstr("there is no folder \"gone\""));
  EXPECT_THAT(print.output, Not(HasSubstr("is the printer there")));
}

// As root (as CI runs) an export over a device would have replaced /dev/null itself.
TEST(Refusals, AnExportOverADeviceIsRefusedAndTheDeviceStays) {
  if (::geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
  TempFolder folder;
  WriteSampleFolder(folder);
  // Major 1, minor 3 is the null device on Linux. The node is made in the temporary folder, so the
  // machine's own /dev/null is not at stake.
  ASSERT_EQ(::mknod((folder / "null.pdf").c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
  const Outcome outcome = Kestrand(folder, "--export-filename null.pdf PLAN.KTR");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.output, HasSubstr("\"null.pdf\" is not a regular file"));
  EXPECT_EQ(fs::symlink_status(folder / "null.pdf").type(), fs::file_type::character);
}

TEST(Refusals, TwoDrawingsBoundForOneFileStopTheBatchBeforeAnythingIsWritten) {
  TempFolder folder;
  fs::create_directories(folder / "a");
  fs::create_directories(folder / "b");
  fs::create_directories(folder / "out");
  folder.write("a/ROOM.KTR", SampleDrawing());
  folder.write("b/ROOM.KTR", SampleDrawing());
  folder.write("b/room.KTR", SampleDrawing());
  // Both drawings come out as ROOM.png in the same folder, because the output name drops the
  // source folder.
  const Outcome same = Kestrand(folder, "--export-type png --export-dir ./out/ a/ROOM.KTR b/ROOM.KTR");
  EXPECT_EQ(same.status, 1);
  EXPECT_THAT(same.output, HasSubstr("\"a/ROOM.KTR\" and \"b/ROOM.KTR\" would both be written as"));
  // Not even the first drawing may be there: the clash has to be found before the first
  // conversion.
  EXPECT_TRUE(fs::is_empty(folder / "out"));
  // Names that differ in case are different files.
  const Outcome cased = Kestrand(folder, "--export-type png --export-dir out a/ROOM.KTR b/room.KTR");
  EXPECT_EQ(cased.status, 0) << cased.output;
  EXPECT_TRUE(folder.exists("out/ROOM.png"));
  EXPECT_TRUE(folder.exists("out/room.png"));
}

TEST(Refusals, AfterTheEndOfTheOptionsADrawingMayBeginWithADash) {
  TempFolder folder;
  folder.write("-x.KTR", SampleDrawing());
  // Without the "--" the leading dash makes the name read as an option, so the run fails.
  EXPECT_NE(Kestrand(folder, "--export-type pdf -x.KTR").status, 0);
  const Outcome outcome = Kestrand(folder, "--export-type pdf -- -x.KTR");
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_EQ(folder.read("-x.pdf").substr(0, 5), "%PDF-");
}

TEST(Refusals, APipedBatchGetsNoCarriageReturnAndAnHonestCount) {
  TempFolder folder;
  WriteSampleFolder(folder);
  folder.write("ONE.KTR", SampleDrawing());
  folder.write("TWO.KTR", SampleDrawing());
  folder.write("SHORT.KTR", "KT2");
  // BAD.KTR and the three-byte SHORT.KTR fail and the other four convert, hence 4 of 6. The status
  // is 1 even though most succeeded, and BAD.KTR in second place does not stop the rest.
  const Outcome outcome = Kestrand(folder, "--export-type png PLAN.KTR BAD.KTR WALL.KTR ONE.KTR TWO.KTR SHORT.KTR");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.output, Not(HasSubstr("\r")));
  EXPECT_THAT(outcome.output, HasSubstr("kestrand: converted 4 of 6, 2 failed\n"));
}

TEST(Refusals, TheThumbnailerRefusesATrapAtOnce) {
  TempFolder folder;
  // Reading /dev/zero never ends. The link is judged by what it points to, unlike an export
  // target, where being a link is itself the reason given.
  fs::create_symlink("/dev/zero", folder / "zero.KTR");
  ASSERT_EQ(::mkfifo((folder / "fifo.KTR").c_str(), 0600), 0);
  fs::create_directory(folder / "folder.KTR");
  for (const auto& [name, reason] : std::vector<std::pair<std::string, std::string>>{
           {"zero.KTR", "is not a regular file"}, {"fifo.KTR", "is not a regular file"}, {"folder.KTR", "is a folder"}}) {
    SCOPED_TRACE(name);
    // A run that began to read one of these could hang, so it is started as a process with a limit
    // of one second.
    KestrandProcess thumbnailer(folder.path(), {"--thumbnail", "128", name, "t.png"});
    ASSERT_TRUE(thumbnailer.ends_within(std::chrono::seconds(1)));
    EXPECT_EQ(thumbnailer.exit_code(), 1);
    EXPECT_THAT(folder.read("output.txt"), HasSubstr("\"" + name + "\" " + reason));
    EXPECT_FALSE(folder.exists("t.png"));
  }
  WriteSampleFolder(folder);
  fs::create_symlink("PLAN.KTR", folder / "planted.png");
  const Outcome planted = Kestrand(folder, "--thumbnail 128 WALL.KTR planted.png");
  EXPECT_EQ(planted.status, 1);
  EXPECT_THAT(planted.output, HasSubstr("the thumbnail \"planted.png\" is a symbolic link"));
  // Writing through planted.png would have overwritten PLAN.KTR, which the sample folder fills
  // with exactly these bytes.
  EXPECT_EQ(folder.read("PLAN.KTR"), SampleDrawing());
}

TEST(Refusals, ADrawingNamedOnTheCommandLineMustBeARegularFile) {
  TempFolder folder;
  fs::create_symlink("/dev/zero", folder / "ZERO.KTR");
  ASSERT_EQ(::mkfifo((folder / "FIFO.KTR").c_str(), 0600), 0);
  fs::create_directory(folder / "DIR.KTR");
  for (const auto& [name, reason] : std::vector<std::pair<std::string, std::string>>{
           {"ZERO.KTR", "is not a regular file"}, {"FIFO.KTR", "is not a regular file"}, {"DIR.KTR", "is a folder"}}) {
    // The same check has to hold for a conversion and for a headless start. /dev/null serves as a
    // script with no steps.
    for (const char* run : {"--export-type png ", "--headless --script /dev/null "}) {
      SCOPED_TRACE(std::string(run) + name);
      const Outcome outcome = Kestrand(folder, std::string(run) + name);
      EXPECT_EQ(outcome.status, 1);
      EXPECT_THAT(outcome.output, HasSubstr("\"" + name + "\" " + reason));
    }
  }
}

TEST(Refusals, AScriptsShotIntoAFolderStopsTheRunBeforeItStarts) {
  TempFolder folder;
  fs::create_directory(folder / "taken.png");
  // The first shot is fine and the second is not. That ok.png is missing afterwards shows that the
  // targets are checked before any step runs.
  folder.write("run.txt", "shot ok.png\nshot taken.png\n");
  const Outcome outcome = Kestrand(folder, "--headless --script run.txt");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.output, HasSubstr("cannot write \"taken.png\": it is a folder"));
  EXPECT_FALSE(folder.exists("ok.png"));
}

}  // namespace
}  // namespace kestrand::testing
