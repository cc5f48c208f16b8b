// SPDX-License-Identifier: GPL-3.0-or-later
// The trash of another file system: a tmpfs mounted in a mount namespace of the test's own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>

#include "host/desktop/trash.h"
#include "support/temp_folder.h"

namespace kestrand::host {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Each test runs in a process of its own, so the namespace ends with it.
class SecondFileSystem : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a file system needs root";
    ASSERT_EQ(::unshare(CLONE_NEWNS), 0) << "no mount namespace";
    ASSERT_EQ(::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0);
    ASSERT_EQ(::mount("kestrand-test", mounted.path().c_str(), "tmpfs", 0, "size=1m"), 0);
    fs::create_directory(mounted / "work");
    mounted.write("work/PLAN.KTR", "KT2 plan");
  }
  void TearDown() override { ::umount(mounted.path().c_str()); }

  TempFolder home, mounted;
  const std::string user = std::to_string(::geteuid());
};

TEST_F(SecondFileSystem, AFileThereGoesToThatFileSystemsOwnTrash) {
  const auto used = MoveToSomeTrash(mounted / "work" / "PLAN.KTR", home / "Trash");
  ASSERT_TRUE(used);
  EXPECT_EQ(*used, mounted / (".Trash-" + user));
  EXPECT_EQ(mounted.read(".Trash-" + user + "/files/PLAN.KTR"), "KT2 plan");
  EXPECT_TRUE(mounted.exists(".Trash-" + user + "/info/PLAN.KTR.trashinfo"));
  EXPECT_FALSE(mounted.exists("work/PLAN.KTR"));
}

TEST_F(SecondFileSystem, TheAdministratorsSharedTrashComesFirstWhenItIsSetUp) {
  fs::create_directory(mounted / ".Trash");
  ASSERT_EQ(::chmod((mounted / ".Trash").c_str(), 01777), 0);
  EXPECT_EQ(MoveToSomeTrash(mounted / "work" / "PLAN.KTR", home / "Trash"), mounted / ".Trash" / user);
  EXPECT_EQ(mounted.read(".Trash/" + user + "/files/PLAN.KTR"), "KT2 plan");
}

TEST_F(SecondFileSystem, WhereNoTrashCanTakeItTheDeleteSaysItIsForGood) {
  // A link where the trash would be is not followed.
  fs::create_symlink("/tmp", mounted / (".Trash-" + user));
  std::ostringstream err;
  ::setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  EXPECT_FALSE(DesktopTrash(err)(mounted / "work" / "PLAN.KTR"));
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_THAT(err.str(), ::testing::HasSubstr("PLAN.KTR\", so it is deleted for good"));
  EXPECT_TRUE(mounted.exists("work/PLAN.KTR")) << "left for DOS's delete";
}

}  // namespace
}  // namespace kestrand::host
