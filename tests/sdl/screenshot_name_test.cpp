/*
 * Checks on a real temporary folder, made before the test and deleted after it, that
 * NextScreenshotPath skips the names already taken.
 */
#include "host/sdl/screenshot_name.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kestrand::host {
namespace {

namespace fs = std::filesystem;

struct ScreenshotName : ::testing::Test {
  // The process id keeps test processes that run at once from deleting each other's folder.
  fs::path folder = fs::temp_directory_path() / ("kestrand-shots-" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(folder); }
  void TearDown() override { fs::remove_all(folder); }
  void touch(const char* name) { std::ofstream(folder / name) << "x"; }
};

TEST_F(ScreenshotName, TakesTheFirstNumberNotInUseAndNeverAnExistingName) {
  EXPECT_EQ(NextScreenshotPath(folder), folder / "kestrand-0001.png");
  touch("kestrand-0001.png");
  touch("kestrand-0002.png");
  EXPECT_EQ(NextScreenshotPath(folder), folder / "kestrand-0003.png");
  // fs::exists follows links and would call this name free.
  fs::create_symlink(folder / "gone.png", folder / "kestrand-0003.png");  // a dangling link is taken too
  EXPECT_EQ(NextScreenshotPath(folder), folder / "kestrand-0004.png");
}

}  // namespace
}  // namespace kestrand::host
