#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <signal.h>

#include "window/png_pixels.h"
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

std::optional<RgbImage> HeadlessScreenshot(const fs::path& folder) {
  std::ofstream(folder / "drawing.txt") << kScript;
  const std::string command = "cd '" + folder.string() + "' && '" KESTRAND_BINARY
                              "' --headless --script drawing.txt --screenshot headless.png";
  if (std::system(command.c_str()) != 0) return std::nullopt;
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
  click(450, 250, 2);
  keys("ctrl+F5");
  const fs::path shot = folder / "kestrand-0001.png";
  ASSERT_TRUE(WaitFor(10, [&] { return ReadFile(folder / "stdout.txt").find("kestrand-0001.png") != std::string::npos; }))
      << "stdout: " << ReadFile(folder / "stdout.txt") << "\nstderr: " << ReadFile(folder / "stderr.txt");
  const auto windowed = ReadPng(shot);
  ASSERT_TRUE(windowed);
  const auto headless = HeadlessScreenshot(folder);
  ASSERT_TRUE(headless);
  ASSERT_EQ(windowed->width, 640);
  ASSERT_EQ(windowed->height, 350);
  ASSERT_EQ(headless->width, 640);
  ASSERT_EQ(headless->height, 350);
  size_t differing = 0, first = 0;
  for (size_t i = 0; i < windowed->rgb.size(); i += 3) {
    if (std::equal(&windowed->rgb[i], &windowed->rgb[i] + 3, &headless->rgb[i])) continue;
    if (differing++ == 0) first = i / 3;
  }
  EXPECT_EQ(differing, 0u) << "first at x " << first % 640 << ", y " << first / 640 << "; both pictures in " << folder;
  program->stop(SIGKILL);
  if (differing == 0) fs::remove_all(folder);
}

}  // namespace
}  // namespace kestrand::testing
