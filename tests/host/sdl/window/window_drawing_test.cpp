// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <signal.h>

#include "support/png_reader.h"
#include "host/sdl/window/window_fixture.h"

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

Png HeadlessScreenshot(const fs::path& folder) {
  std::ofstream(folder / "drawing.txt") << kScript;
  const std::string command = "cd '" + folder.string() + "' && '" KESTRAND_BINARY
                              "' --headless --script drawing.txt --screenshot headless.png";
  if (std::system(command.c_str()) != 0) return Png{};
  return ReadPng(folder / "headless.png");
}

using WindowDrawing = WindowFixture;

// The window's last steps may still be at work when a screenshot is taken: the pictures
// are compared until they agree or the program has had ten seconds to finish.
TEST_F(WindowDrawing, CtrlF5ScreenshotMatchesTheHeadlessRunnerPixelForPixel) {
  keys("n 1 6 Return f space");
  keys("Right Right Right Right Right Right Down Down Down l");
  keys("Up Up Up Up Up 9 9 l");
  keys("Left Left Left alt+b");
  click(200, 100, 1);
  keys("l");
  click(450, 250, 2);
  const Png headless = HeadlessScreenshot(folder);
  ASSERT_EQ(headless.width, 640u);
  ASSERT_EQ(headless.height, 350u);
  size_t differing = 0, first = 0;
  WaitFor(10, [&] {
    const Png windowed = ReadPng(screenshot());
    if (windowed.width != 640u || windowed.height != 350u) return false;
    differing = 0;
    for (png_uint_32 y = 0; y < 350; ++y) {
      for (png_uint_32 x = 0; x < 640; ++x) {
        if (windowed.rgb(x, y) == headless.rgb(x, y)) continue;
        if (differing++ == 0) first = y * 640 + x;
      }
    }
    return differing == 0;
  });
  EXPECT_EQ(differing, 0u) << "first at x " << first % 640 << ", y " << first / 640 << "; both pictures in " << folder;
  program->stop(SIGKILL);
  if (differing == 0) fs::remove_all(folder);
}

}  // namespace
}  // namespace kestrand::testing
