// SPDX-License-Identifier: GPL-3.0-or-later
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>

#include "support/temp_drive.h"
#include "support/file_size_limit.h"

namespace kestrand::machine {
namespace {

namespace fs = std::filesystem;
using SafeSave = testing::TempDrive;
using Names = std::vector<std::string>;
using testing::FileSizeLimit;

// Saves drawings through the DOS layer into a temporary drive and then looks at the host folder
// itself, to see that a save either takes effect whole or leaves the old file, its neighbours and
// any links as they were. New contents pass through temporary files named after the process, so
// leftovers of those are checked too. The span returned here only points into the text, so the
// string has to outlive the save call.
std::span<const uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The struct starts zeroed, so a failed stat yields 0, which matches no mode expected here. The
// mask drops the file type and keeps the permission bits.
mode_t Mode(const fs::path& file) {
  struct stat info {};
  ::stat(file.c_str(), &info);
  return info.st_mode & 07777;
}

TEST_F(SafeSave, WritesANewFileAndReplacesAnOldOneInPlace) {
  fs::create_directory(c / "WORK");
  EXPECT_EQ(dos.save_file("C:\\WORK\\plan.ktr", Bytes("first")), DosError::None);
  // A new file gets its name in capitals, whatever case the caller typed.
  EXPECT_EQ(names(c / "WORK"), Names{"PLAN.KTR"});
  EXPECT_EQ(contents(c / "WORK" / "PLAN.KTR"), "first");

  // The user's own host name and permission bits stay with the file.
  put(c / "floor.ktr", "a longer old drawing");
  fs::permissions(c / "floor.ktr", fs::perms(0640));
  EXPECT_EQ(dos.save_file("FLOOR.KTR", Bytes("new")), DosError::None);
  EXPECT_EQ(names(c), (Names{"WORK", "floor.ktr"}));
  EXPECT_EQ(contents(c / "floor.ktr"), "new");
  EXPECT_EQ(Mode(c / "floor.ktr"), 0640u);
}

TEST_F(SafeSave, AFailedSaveLeavesTheOldFileAsItWasAndNothingBeside) {
  const std::string old_drawing(3000, 'o');
  const std::string new_drawing(9000, 'n');
  struct Case {
    const char* name;
    void (*arrange)(const fs::path& c);
    const char* path;
    DosError error;
  };
  const Case cases[] = {
      {"read-only file", [](const fs::path& c) { fs::permissions(c / "PLAN.KTR", fs::perms(0444)); },
       "PLAN.KTR", DosError::AccessDenied},
      {"read-only folder", [](const fs::path& c) { fs::permissions(c, fs::perms(0555)); }, "PLAN.KTR",
       DosError::AccessDenied},
      {"a folder of that name", [](const fs::path& c) { fs::create_directory(c / "SUB.KTR"); }, "SUB.KTR",
       DosError::AccessDenied},
      {"folder gone", [](const fs::path&) {}, "C:\\GONE\\PLAN.KTR", DosError::PathNotFound},
      {"drive not there", [](const fs::path&) {}, "Q:\\PLAN.KTR", DosError::InvalidDrive},
      {"the root itself", [](const fs::path&) {}, "C:\\", DosError::AccessDenied},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Running the fixture's own steps by hand gives each case a new drive. Without that, the
    // folder made read-only by one case would refuse the files of the next.
    TearDown();
    SetUp();
    put(c / "PLAN.KTR", old_drawing);
    k.arrange(c);
    // Listed after the arrangement, so that what the case itself added is not taken for a trace of
    // the save.
    const Names before = names(c);
    EXPECT_EQ(dos.save_file(k.path, Bytes(new_drawing)), k.error);
    EXPECT_EQ(contents(c / "PLAN.KTR"), old_drawing);
    EXPECT_EQ(names(c), before);
  }
}

TEST_F(SafeSave, ADiskThatFillsPartWayKeepsTheOldFile) {
  const std::string old_drawing(1000, 'o');
  put(c / "PLAN.KTR", old_drawing);
  // The outcomes are kept for after the block, so that the checks and their output don't run under
  // the size limit.
  DosError replacing = DosError::None, creating = DosError::None;
  {
    FileSizeLimit limit(4096);
    // Well past the 4096-byte limit, so the write breaks off part way, while the old 1000 bytes
    // were put down beforehand.
    const std::string new_drawing(20000, 'n');
    replacing = dos.save_file("PLAN.KTR", Bytes(new_drawing));
    creating = dos.save_file("OTHER.KTR", Bytes(new_drawing));
  }
  EXPECT_EQ(replacing, DosError::WriteFault);
  EXPECT_EQ(creating, DosError::WriteFault);
  EXPECT_EQ(contents(c / "PLAN.KTR"), old_drawing);
  EXPECT_EQ(names(c), Names{"PLAN.KTR"});
}

TEST_F(SafeSave, StepsAroundALeftoverOfAnEarlierRun) {
  // Bears this very process's number, so the save may meet the name when it picks its own and must
  // take another, without overwriting or removing this one.
  const std::string leftover = ".kestrand-tmp-" + std::to_string(::getpid()) + "-0";
  put(c / leftover, "stale");
  EXPECT_EQ(dos.save_file("PLAN.KTR", Bytes("fresh")), DosError::None);
  EXPECT_EQ(contents(c / "PLAN.KTR"), "fresh");
  EXPECT_EQ(contents(c / leftover), "stale");
  // A search from inside the drive must not show the leftover: the drawing is the first match and
  // also the last.
  EXPECT_EQ(dos.find_first("*.*", dos_attr::kDirectory).value.name, "PLAN.KTR");
  EXPECT_EQ(dos.find_next().error, DosError::NoMoreFiles);
}

// A process that has ended, so that its number names nobody now.
pid_t GonePid() {
  const pid_t child = ::fork();
  // _exit skips the exit handlers and buffered output that the child inherited from the test
  // program.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  // The wait has collected the child by now; until then its number would still have counted as in
  // use.
  return child;
}

TEST_F(SafeSave, RemovesTemporariesOfEndedRunsAndNothingElse) {
  const std::string gone = ".kestrand-tmp-" + std::to_string(GonePid()) + "-0";
  const std::string living = ".kestrand-tmp-1-3";  // init never ends
  // These must all stay: a prefix with no number, one whose number isn't numeric, one of a living
  // process, and an ordinary drawing.
  const Names kept{".kestrand-tmp-", ".kestrand-tmp-x-1", living, "OTHER.KTR"};
  put(c / gone, "stale");
  for (const std::string& name : kept) put(c / name, "keep");
  fs::create_directory(c / "WORK");
  put(c / "WORK" / gone, "stale elsewhere");
  EXPECT_EQ(dos.save_file("PLAN.KTR", Bytes("fresh")), DosError::None);
  Names expected = kept;
  expected.push_back("PLAN.KTR");
  expected.push_back("WORK");
  // The names are compared as a sorted list, so the expected ones have to be sorted as well.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names(c), expected);
  EXPECT_EQ(names(c / "WORK"), Names{gone});  // only the folder saved into is tidied
}

TEST_F(SafeSave, ANewFileIsRefusedWhereAnythingHasItsName) {
  fs::create_directory(c / "out");
  put(c / "out" / "X.KTR", "outside");
  const struct {
    const char* name;
    void (*arrange)(const fs::path& c);
  } cases[] = {
      {"a drawing", [](const fs::path& c) { put(c / "x.ktr", "old"); }},
      {"a FIFO", [](const fs::path& c) { ::mkfifo((c / "X.KTR").c_str(), 0644); }},
      {"a dangling link", [](const fs::path& c) { fs::create_symlink(c / "nowhere", c / "X.KTR"); }},
      {"a link out of the drive", [](const fs::path& c) { fs::create_symlink(c / "out" / "X.KTR", c / "X.KTR"); }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    // Both spellings are cleared, since the host may treat them as two files. Removing a link
    // takes away the link and not its target.
    fs::remove(c / "X.KTR");
    fs::remove(c / "x.ktr");
    k.arrange(c);
    const Names before = names(c);
    EXPECT_EQ(dos.save_new_file("X.KTR", Bytes("new")), DosError::FileExists);
    EXPECT_EQ(names(c), before);
  }
  EXPECT_EQ(contents(c / "out" / "X.KTR"), "outside");
  fs::remove(c / "X.KTR");
  EXPECT_EQ(dos.save_new_file("X.KTR", Bytes("new")), DosError::None);
  EXPECT_EQ(contents(c / "X.KTR"), "new");
}

}  // namespace
// Over a name that holds anything but a drawing the save is refused and the thing kept; a
// link to a drawing in the drive is written through, the link kept, as editors do.
TEST_F(SafeSave, AReplacingSaveWritesThroughALinkInTheDriveAndRefusesAnythingButAFile) {
  put(outside / "X.KTR", "outside");
  const struct {
    const char* name;
    // These lambdas capture the fixture to reach both folders, so a plain function pointer could
    // not hold them.
    std::function<void()> arrange;
    DosError error;
  } cases[] = {
      {"a FIFO", [&] { ::mkfifo((c / "X.KTR").c_str(), 0644); }, DosError::AccessDenied},
      {"a folder", [&] { fs::create_directory(c / "X.KTR"); }, DosError::AccessDenied},
      {"a dangling link", [&] { fs::create_symlink(c / "nowhere", c / "X.KTR"); },
       DosError::AccessDenied},
      {"a link out of the drive", [&] { fs::create_symlink(outside / "X.KTR", c / "X.KTR"); },
       DosError::AccessDenied},
      {"a link to a drawing",
       [&] {
         put(c / "AIM.KTR", "old");
         // A relative target is looked up from the link's own folder, so this one stays within the
         // drive.
         fs::create_symlink("AIM.KTR", c / "X.KTR");
       },
       DosError::None},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    // The folder case needs remove_all; on a link it still removes only the link.
    fs::remove_all(c / "X.KTR");
    fs::remove(c / "AIM.KTR");
    k.arrange();
    const Names before = names(c);
    // symlink_status looks at the link itself. A save that put a plain file in the link's place
    // would leave the names the same but change this kind.
    const auto kind = fs::symlink_status(c / "X.KTR").type();
    EXPECT_EQ(dos.save_file("X.KTR", Bytes("new")), k.error);
    EXPECT_EQ(names(c), before);
    EXPECT_EQ(fs::symlink_status(c / "X.KTR").type(), kind);
  }
  // Reads what the last case left behind, so the link to a drawing has to stay at the end of the
  // list.
  EXPECT_EQ(contents(c / "AIM.KTR"), "new");
  EXPECT_EQ(contents(outside / "X.KTR"), "outside");
}

}  // namespace kestrand::machine
