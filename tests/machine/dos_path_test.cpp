// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "support/temp_drive.h"

namespace kestrand::machine {
namespace {

namespace fs = std::filesystem;

// Builds drives C and D with a folder beside them that no DOS path may reach, then tries to leave
// the drives by dot-dot, by links and by replaced or deleted host folders. Each test starts in
// C:\WORK, so a bare name means a file there. Contents differ from place to place, so the text
// read back tells which host file a path reached. The current directory is kept per drive, and a
// failed change leaves it alone.
struct DosPaths : testing::TempDrive {
  void SetUp() override {
    TempDrive::SetUp();
    put(c / "TOP.KTR", "top");
    put(c / "Work" / "Plan.ktr", "work plan");
    put(d / "DATA.KTR", "d data");
    put(outside / "SECRET.TXT", "secret");
    // The same name one level above the root: a dot-dot that climbed too far would read this text
    // instead of "top".
    put(base / "TOP.KTR", "above the drive");
    fs::create_directory_symlink(outside, c / "OUT");
    fs::create_symlink(outside / "SECRET.TXT", c / "LINK.TXT");
    fs::create_symlink(c / "TOP.KTR", c / "Work" / "ALIAS.KTR");  // stays inside: allowed
    ASSERT_EQ(dos.change_directory("WORK"), DosError::None);
  }
};

TEST_F(DosPaths, NoPathLeadsOutOfItsDrive) {
  const struct {
    const char* path;
    const char* read;
  } cases[] = {
      {"PLAN.KTR", "work plan"},
      {"plan.KTR", "work plan"},
      {".\\PLAN.KTR", "work plan"},
      {"C:\\WORK\\..\\WORK\\PLAN.KTR", "work plan"},
      {"c:/work/plan.ktr", "work plan"},
      {"..\\TOP.KTR", "top"},
      {"..\\..\\TOP.KTR", "top"},
      {"..\\..\\..\\..\\TOP.KTR", "top"},
      {"\\..\\TOP.KTR", "top"},
      {"C:..\\TOP.KTR", "top"},
      {"ALIAS.KTR", "top"},
      {"D:\\DATA.KTR", "d data"},
      {"D:..\\DATA.KTR", "d data"},
      {"E:\\TOP.KTR", "<error>"},
      {"\\OUT\\SECRET.TXT", "<error>"},
      {"..\\OUT\\SECRET.TXT", "<error>"},
      {"\\LINK.TXT", "<error>"},
      {"..\\..\\outside\\SECRET.TXT", "<error>"},
      {"C:\\..\\..\\c\\..\\outside\\SECRET.TXT", "<error>"},
      {"/tmp/SECRET.TXT", "<error>"},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(read_through_dos(k.path), k.read) << k.path;
    const auto host = dos.host_path(k.path);
    // A refused path has no host path, and the read above has already checked it.
    if (!host) continue;
    // Links are resolved first, so a path that only looks as if it lies within the drive is
    // caught.
    const fs::path real = fs::weakly_canonical(*host);
    // The closing slash keeps a sibling folder whose name merely begins with the drive folder's
    // from counting as inside.
    const bool in_c = real.string().starts_with(fs::canonical(c).string() + "/");
    const bool in_d = real.string().starts_with(fs::canonical(d).string() + "/");
    EXPECT_TRUE(in_c || in_d) << k.path << " names " << real;
  }
}

TEST_F(DosPaths, LinksLeadingOutCanBeNeitherEnteredNorWrittenThrough) {
  EXPECT_EQ(dos.change_directory("\\OUT"), DosError::PathNotFound);
  EXPECT_FALSE(dos.create("\\LINK.TXT").ok());
  EXPECT_FALSE(dos.create("\\OUT\\NEW.TXT").ok());
  EXPECT_NE(dos.remove("\\LINK.TXT"), DosError::None);
  EXPECT_NE(dos.rename("PLAN.KTR", "\\LINK.TXT"), DosError::None);
  // The refused calls must also have had no effect on the far side of the link.
  EXPECT_EQ(contents(outside / "SECRET.TXT"), "secret");
  EXPECT_FALSE(fs::exists(outside / "NEW.TXT"));
  EXPECT_FALSE(dos.attributes("\\OUT").ok());
}

TEST_F(DosPaths, CurrentDirectoryIsKeptPerDriveAndDotDotStopsAtTheRoot) {
  EXPECT_EQ(dos.current_directory(), "C:\\WORK");
  EXPECT_EQ(dos.change_directory("D:\\"), DosError::None);  // another drive's directory...
  EXPECT_EQ(dos.current_drive(), 'C');                      // ...does not change the drive
  EXPECT_EQ(dos.change_directory("..\\..\\.."), DosError::None);
  EXPECT_EQ(dos.current_directory(), "C:\\");
  EXPECT_EQ(dos.change_directory("work"), DosError::None);
  EXPECT_EQ(dos.current_directory('C'), "C:\\WORK");
  EXPECT_EQ(dos.change_directory("NOWHERE"), DosError::PathNotFound);
  // PLAN.KTR exists but is a file, and gets the same error as a missing folder.
  EXPECT_EQ(dos.change_directory("PLAN.KTR"), DosError::PathNotFound);
  EXPECT_EQ(dos.change_directory("E:\\"), DosError::InvalidDrive);
  EXPECT_EQ(dos.current_directory(), "C:\\WORK");
  EXPECT_TRUE(dos.select_drive('d'));
  EXPECT_EQ(read_through_dos("DATA.KTR"), "d data");
  EXPECT_FALSE(dos.select_drive('E'));
  EXPECT_EQ(dos.current_drive(), 'D');
  EXPECT_EQ(read_through_dos("C:PLAN.KTR"), "work plan");  // C's own directory still WORK
}

// The drive's folder moved away and a link to elsewhere put in its place: the drive is
// still the folder it was, for reading, writing and listing.
TEST_F(DosPaths, ADriveStaysTheFolderItWasWhenItsNameIsReplaced) {
  put(outside / "TOP.KTR", "elsewhere");
  fs::rename(c, base / "c.old");
  fs::create_directory_symlink(outside, c);
  // Looking the folder up again by its path would find "elsewhere".
  EXPECT_EQ(read_through_dos("\\TOP.KTR"), "top");
  EXPECT_EQ(read_through_dos("PLAN.KTR"), "work plan");
  // ALIAS.KTR names the old root by its path, which now leads outside.
  EXPECT_EQ(read_through_dos("ALIAS.KTR"), "<error>");
  const std::vector<uint8_t> bytes{'n', 'e', 'w'};
  EXPECT_EQ(dos.save_file("\\NEW.KTR", bytes), DosError::None);
  const auto handle = dos.create("MADE.KTR");
  ASSERT_TRUE(handle.ok());
  dos.close(handle.value);
  EXPECT_EQ(contents(base / "c.old" / "NEW.KTR"), "new");
  // The current directory survives too: the bare name was created in the Work folder of the moved
  // drive.
  EXPECT_TRUE(fs::exists(base / "c.old" / "Work" / "MADE.KTR"));
  EXPECT_FALSE(fs::exists(outside / "NEW.KTR"));
  EXPECT_EQ(dos.find_first("\\NEW.KTR", 0).value.name, "NEW.KTR");
  // The host path follows the folder to its present name, c.old, rather than the name it was
  // mapped under.
  EXPECT_EQ(dos.host_path("\\NEW.KTR").value_or(""), fs::canonical(base / "c.old" / "NEW.KTR"));
}

// A current folder removed on the host: going up lands on the nearest folder left.
TEST_F(DosPaths, GoingUpFromAFolderDeletedOnTheHostReachesTheNearestOneLeft) {
  // The current directory is DEEPER and dot-dot asks for DEEP. With Deep gone the nearest folder
  // left is INNER, with Inner gone it is WORK, and with Work gone only the root remains.
  const struct {
    const char* removed;
    const char* lands;
  } cases[] = {{"Work/Inner/Deep", "C:\\WORK\\INNER"}, {"Work/Inner", "C:\\WORK"}, {"Work", "C:\\"}};
  for (const auto& k : cases) {
    fs::create_directories(c / "Work" / "Inner" / "Deep" / "Deeper");
    ASSERT_EQ(dos.change_directory("C:\\WORK\\INNER\\DEEP\\DEEPER"), DosError::None);
    fs::remove_all(c / k.removed);
    EXPECT_EQ(dos.change_directory("c:\\work\\inner\\deep\\deeper\\.."), DosError::None) << k.removed;
    EXPECT_EQ(dos.current_directory(), k.lands) << k.removed;
    fs::create_directories(c / "Work");
    // The round that removes Work takes Plan.ktr along, so both are put back.
    put(c / "Work" / "Plan.ktr", "work plan");
  }
  // The typed form, relative to the lost folder, does the same.
  fs::create_directories(c / "Work" / "Inner");
  ASSERT_EQ(dos.change_directory("C:\\WORK\\INNER"), DosError::None);
  fs::remove_all(c / "Work" / "Inner");
  EXPECT_EQ(dos.change_directory(".."), DosError::None);
  EXPECT_EQ(dos.current_directory(), "C:\\WORK");
  // Falling back to a surviving folder is for going up only; a missing name is still an error.
  EXPECT_EQ(dos.change_directory("NOWHERE"), DosError::PathNotFound);
}

TEST_F(DosPaths, FreeSpaceAnswersFFFFOnlyForDrivesThatAreNotMapped) {
  // Drives are numbered from 1 for A, so C is 3 and E is 5, and 0 means the current drive. 27 lies
  // past Z.
  EXPECT_EQ(dos.free_space(5), 0xFFFF);   // E
  EXPECT_EQ(dos.free_space(1), 0xFFFF);   // A
  EXPECT_EQ(dos.free_space(27), 0xFFFF);
  EXPECT_LT(dos.free_space(3), 0xFFFF);   // C
  EXPECT_LT(dos.free_space(0), 0xFFFF);   // the current drive
}

}  // namespace
}  // namespace kestrand::machine
