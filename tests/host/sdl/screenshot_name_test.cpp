// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/screenshot_name.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "base/file_writer.h"
#include "base/whole_file.h"

namespace kestrand::host {
namespace {

namespace fs = std::filesystem;

// Saves screenshots into a temporary folder named after the process, made before each test and
// removed after it. Taking one asks CreateFirstFree for the first unused name from ScreenshotName
// and writes three bytes through the open descriptor, so new files differ from the one-byte files
// that touch leaves.
struct Screenshots : ::testing::Test {
  fs::path folder = fs::temp_directory_path() / ("kestrand-shots-" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(folder); }
  void TearDown() override { fs::remove_all(folder); }
  void touch(const char* name) { std::ofstream(folder / name) << "x"; }
  std::optional<fs::path> take() {
    base::WriteResult result;
    return base::CreateFirstFree(folder, ScreenshotName, kLastScreenshotNumber,
                                 [](int fd) { return base::WriteAll(fd, "png", 3); }, result);
  }
};

TEST_F(Screenshots, TakesTheFirstNumberNotInUseAndNeverAnExistingName) {
  EXPECT_EQ(take(), folder / "kestrand-0001.png");
  touch("kestrand-0002.png");
  EXPECT_EQ(take(), folder / "kestrand-0003.png");
  fs::create_symlink(folder / "gone.png", folder / "kestrand-0004.png");  // a dangling link is taken too
  fs::create_directory(folder / "kestrand-0005.png");
  EXPECT_EQ(take(), folder / "kestrand-0006.png");
  // Opening the dangling link for writing would have created its target.
  EXPECT_FALSE(fs::exists(folder / "gone.png"));
  std::ifstream in(folder / "kestrand-0002.png");
  // The file from touch must still hold its own byte, not the screenshot's.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "x");
}

}  // namespace
}  // namespace kestrand::host
