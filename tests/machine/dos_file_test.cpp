// SPDX-License-Identifier: GPL-3.0-or-later
#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include "support/temp_drive.h"

namespace kestrand::machine {
namespace {

namespace fs = std::filesystem;

using DosFiles = testing::TempDrive;

// Drives the Dos file calls on a temporary drive and compares their results with what the host
// folder then holds. A handle from create or open carries its own position and access mode until
// close, after which the number is invalid and may be given out again. Names match without regard
// to case, and failures come back as a DosError in the result.
TEST_F(DosFiles, CreateWriteSeekReadAndRemoveAFile) {
  const auto handle = dos.create("draw.ktr");
  ASSERT_TRUE(handle.ok());
  EXPECT_EQ(handle.value, Dos::kFirstHandle);
  // The length is passed because the data ends in a zero byte, which a string length would miss.
  EXPECT_EQ(dos.write(handle.value, "KT2\x05\x00", 5).value, 5u);
  EXPECT_EQ(dos.seek(handle.value, 0, SeekFrom::End).value, 5u);
  // 5 - 2 = 3, the offset of the \x05 byte read next.
  EXPECT_EQ(dos.seek(handle.value, -2, SeekFrom::Current).value, 3u);
  char two[2] = {};
  EXPECT_EQ(dos.read(handle.value, two, 2).value, 2u);
  EXPECT_EQ(two[0], '\x05');
  EXPECT_EQ(dos.read(handle.value, two, 2).value, 0u);  // end of file
  EXPECT_EQ(dos.seek(handle.value, -1, SeekFrom::Start).error, DosError::SeekError);
  EXPECT_EQ(dos.close(handle.value), DosError::None);
  EXPECT_EQ(dos.close(handle.value), DosError::InvalidHandle);
  EXPECT_TRUE(fs::exists(c / "DRAW.KTR"));  // new names are upper case on the host

  const auto again = dos.open("Draw.Ktr", OpenMode::Read);
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(dos.write(again.value, "x", 1).error, DosError::AccessDenied);
  char all[8] = {};
  EXPECT_EQ(dos.read(again.value, all, sizeof all).value, 5u);
  dos.close(again.value);

  const auto replaced = dos.create("DRAW.KTR");  // create empties an existing file
  ASSERT_TRUE(replaced.ok());
  dos.close(replaced.value);
  EXPECT_EQ(fs::file_size(c / "DRAW.KTR"), 0u);

  EXPECT_EQ(dos.remove("draw.ktr"), DosError::None);
  EXPECT_EQ(dos.attributes("DRAW.KTR").error, DosError::FileNotFound);
  EXPECT_EQ(dos.remove("DRAW.KTR"), DosError::FileNotFound);
  EXPECT_EQ(dos.open("NOSUCH\\DRAW.KTR", OpenMode::Read).error, DosError::PathNotFound);
  EXPECT_EQ(dos.read(42, all, 1).error, DosError::InvalidHandle);
}

TEST_F(DosFiles, ExistingHostCaseIsKeptAndLongNamesAreCut) {
  put(c / "plan.ktr", "old");
  const auto handle = dos.create("PLAN.KTR");
  ASSERT_TRUE(handle.ok());
  dos.write(handle.value, "new", 3);
  dos.close(handle.value);
  // The write went into the lower-case host file; a second file in upper case would make the two
  // names collide in DOS.
  EXPECT_EQ(contents(c / "plan.ktr"), "new");
  EXPECT_FALSE(fs::exists(c / "PLAN.KTR"));

  const auto cut = dos.create("verylongname.ktrx");
  ASSERT_TRUE(cut.ok());
  dos.close(cut.value);
  EXPECT_TRUE(fs::exists(c / "VERYLONG.KTR"));
}

TEST_F(DosFiles, RenameRefusesToReplaceAnExistingFile) {
  put(c / "A.KTR", "a");
  put(c / "B.KTR", "b");
  // The target is matched without regard to case, so b.ktr is the existing B.KTR.
  EXPECT_EQ(dos.rename("A.KTR", "b.ktr"), DosError::AccessDenied);
  EXPECT_EQ(dos.rename("A.KTR", "D:\\A.KTR"), DosError::NotSameDevice);
  EXPECT_EQ(dos.rename("a.ktr", "c.ktr"), DosError::None);
  EXPECT_EQ(contents(c / "C.KTR"), "a");
  EXPECT_EQ(dos.rename("A.KTR", "E.KTR"), DosError::FileNotFound);
}

TEST_F(DosFiles, HandlesRunOutAndTheLowestFreeOneIsReused) {
  put(c / "F.KTR", "f");
  std::vector<int> handles;
  for (int i = 0; i < Dos::kMaxOpenFiles; ++i) {
    const auto h = dos.open("F.KTR", OpenMode::Read);
    ASSERT_TRUE(h.ok());
    handles.push_back(h.value);
  }
  EXPECT_EQ(dos.open("F.KTR", OpenMode::Read).error, DosError::TooManyOpenFiles);
  // Closing one from the middle tells lowest-free reuse apart from handing out the last number
  // again.
  dos.close(handles[3]);
  EXPECT_EQ(dos.open("F.KTR", OpenMode::Read).value, handles[3]);
}

TEST_F(DosFiles, ShortWriteOfAFullDiskIsAFailure) {
  // A file size limit stands in for a full disk: the host writes only part of the data.
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // The default action of SIGXFSZ ends the process; ignored, the host write fails with an error
  // instead.
  const auto previous = signal(SIGXFSZ, SIG_IGN);
  const auto handle = dos.create("FULL.KTR");
  ASSERT_TRUE(handle.ok());
  struct rlimit small = saved;
  // Only the soft limit is lowered, so the saved value can be set again without privileges.
  small.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string data(300, 'x');
  const auto written = dos.write(handle.value, data.data(), data.size());
  const auto more = dos.write(handle.value, "y", 1);
  // The limit covers the whole process, so it is lifted before the checks, whose output may go to
  // a file.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);
  EXPECT_EQ(written.error, DosError::WriteFault);
  // The count of bytes that did reach the host comes back along with the error: 100 of 300.
  EXPECT_EQ(written.value, 100u);
  // The file already stands at the limit, so not even one byte fits.
  EXPECT_EQ(more.error, DosError::WriteFault);
  EXPECT_EQ(dos.close(handle.value), DosError::None);
}

}  // namespace
}  // namespace kestrand::machine
