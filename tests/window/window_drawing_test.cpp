/*
 * Makes one drawing twice, first through real key and mouse events in the window and then from a
 * script in headless mode, and requires equal screenshots. The script and the test's key and click
 * calls must stay in step: a change to one needs the same change in the other.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <signal.h>

#include "support/png_reader.h"
#include "window/window_fixture.h"

namespace kestrand::testing {
namespace {

namespace fs = std::filesystem;

// The same drawing for the headless runner: the opening menu, a 16 feet drawing, lines
// with L after arrows and digits, a dotted box, a click that moves the cursor and a
// double-click line.
constexpr const char* kScript = R"(type n16
key Enter
key f
key Space
key Right
key Right
key Right
key Right
key Right
key Right
key Down
key Down
key Down
key l
key Up
key Up
key Up
key Up
key Up
key 9
key 9
key l
key Left
key Left
key Left
key Alt-B
mouse 200 100
click left
wait 1000
key l
mouse 450 250
click left
wait 60
click left
wait 1000
)";

// Works in the windowed program's own folder, so the script and picture can be named relative to
// it after the cd.
Png HeadlessScreenshot(const fs::path& folder) {
  std::ofstream(folder / "drawing.txt") << kScript;
  const std::string command = "cd '" + folder.string() + "' && '" KESTRAND_BINARY
                              "' --headless --script drawing.txt --screenshot headless.png";
  if (std::system(command.c_str()) != 0) return Png{};
  return ReadPng(folder / "headless.png");
}

using WindowDrawing = WindowFixture;

TEST_F(WindowDrawing, CtrlF5ScreenshotMatchesTheHeadlessRunnerPixelForPixel) {
  keys("n 1 6 Return f space");
  keys("Right Right Right Right Right Right Down Down Down l");
  keys("Up Up Up Up Up 9 9 l");
  keys("Left Left Left alt+b");
  click(200, 100, 1);
  keys("l");
  // The two clicks come 60 ms apart and a one-second pause follows, matching the script's `wait
  // 60` and `wait 1000`.
  click(450, 250, 2);
  keys("ctrl+F5");
  const fs::path shot = folder / "kestrand-0001.png";
  ASSERT_TRUE(WaitFor(10, [&] { return ReadFile(folder / "stdout.txt").find("kestrand-0001.png") != std::string::npos; }))
      << "stdout: " << ReadFile(folder / "stdout.txt") << "\nstderr: " << ReadFile(folder / "stderr.txt");
  const Png windowed = ReadPng(shot);
  const Png headless = HeadlessScreenshot(folder);
  // The loop below reads fixed 640 by 350 coordinates, so a wrong size must end the test first.
  ASSERT_EQ(windowed.width, 640u);
  ASSERT_EQ(windowed.height, 350u);
  ASSERT_EQ(headless.width, 640u);
  ASSERT_EQ(headless.height, 350u);
  size_t differing = 0, first = 0;
  for (png_uint_32 y = 0; y < 350; ++y) {
    for (png_uint_32 x = 0; x < 640; ++x) {
      if (windowed.rgb(x, y) == headless.rgb(x, y)) continue;
      // Keeps the position as one number: x 10, y 2 gives 1290, and the message gets back 1290 %
      // 640 = 10 and 1290 / 640 = 2.
      if (differing++ == 0) first = y * 640 + x;
    }
  }
  EXPECT_EQ(differing, 0u) << "first at x " << first % 640 << ", y " << first / 640 << "; both pictures in " << folder;
  program->stop(SIGKILL);
  if (differing == 0) fs::remove_all(folder);
}

}  // namespace
}  // namespace kestrand::testing
