// SPDX-License-Identifier: GPL-3.0-or-later
// How soon the window answers a click: the editor's cursor after a single left click,
// and the line after a double click, seen by reading the window's pixels from the X
// server every few milliseconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <sstream>
#include <thread>
#include <vector>

#include "host/sdl/window/window_fixture.h"
#include "host/sdl/letterbox.h"

namespace kestrand::testing {
namespace {

using Clock = std::chrono::steady_clock;
// Loose on purpose, and held by the median: one click stretched by a loaded or instrumented
// machine must not fail here. It catches clicks that are lost or answered only after a
// stall; the speed target is read from the figures printed, and from the benchmarks.
constexpr double kLimitSeconds = 1.0;

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

class ClickLatency : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // A new drawing 16 feet wide.
    keys("n 1 6 Return f space");
    screenshot();
    quiet();
    const auto geometry = desktop->xdotool("getwindowgeometry --shell " + window);
    ASSERT_TRUE(geometry);
    const int width = ShellValue(*geometry, "WIDTH"), height = ShellValue(*geometry, "HEIGHT");
    box = host::FitPicture(width, height, width, height);
  }

  // The window pixel over picture pixel (x, y).
  std::pair<int, int> window_point(int x, int y) const {
    return {int(std::floor(box.picture.x + (x + 0.5) * box.picture.w / 640)),
            int(std::floor(box.picture.y + (y + 0.5) * box.picture.h / 350))};
  }

  // Moves the pointer there and waits until the window shows it and comes to rest.
  void point_at(int x, int y) {
    const auto [wx, wy] = window_point(x, y);
    const Grab before = picture();
    ASSERT_TRUE(desktop->xdotool("mousemove --window " + window + " " + std::to_string(wx) + " " + std::to_string(wy)));
    ASSERT_TRUE(WaitFor(10, [&] { return picture().pixels != before.pixels; })) << "the pointer did not move";
    quiet();
  }

  // The window around picture pixel (x, y), 24 picture pixels each way.
  Grab around(int x, int y) const {
    const auto [x1, y1] = window_point(std::max(0, x - 24), std::max(0, y - 24));
    const auto [x2, y2] = window_point(std::min(639, x + 24), std::min(349, y + 24));
    return grabber->grab(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
  }

  // Seconds from `since` until the window around (x, y) differs from `before`; a large
  // value when it has not after two seconds.
  double seconds_until_changed(int x, int y, const Grab& before, Clock::time_point since) const {
    while (Clock::now() - since < std::chrono::seconds(2)) {
      if (around(x, y).pixels != before.pixels) return std::chrono::duration<double>(Clock::now() - since).count();
      Sleep(0.005);
    }
    return 99;
  }

  host::Letterbox box;
};

TEST_F(ClickLatency, SingleLeftClickMovesTheCursorSoonAfterTheRelease) {
  const int points[][2] = {{100, 60}, {500, 80}, {540, 280}, {120, 260}, {250, 60}, {400, 300}, {60, 170}};
  std::vector<double> latencies;
  for (const auto& point : points) {
    point_at(point[0], point[1]);
    const Grab before = around(point[0], point[1]);
    ASSERT_FALSE(before.pixels.empty());
    // The release is the last thing xdotool sends before it ends.
    ASSERT_TRUE(desktop->xdotool("mousedown 1 sleep 0.08 mouseup 1"));
    const auto released = Clock::now();
    latencies.push_back(seconds_until_changed(point[0], point[1], before, released));
    quiet();
  }
  ASSERT_TRUE(program->running()) << ReadFile(folder / "stderr.txt");
  std::ostringstream all;
  for (double seconds : latencies) all << " " << seconds;
  std::cout << "seconds after the release:" << all.str() << "\n";
  EXPECT_LT(Median(latencies), kLimitSeconds) << "seconds after the release:" << all.str();
}

TEST_F(ClickLatency, DoubleClickDrawsTheLineSoonAfterTheSecondPress) {
  // Lines that chain from the start point in the middle of the drawing; each is looked
  // for halfway along.
  const int ends[][2] = {{100, 60}, {560, 70}, {540, 300}, {90, 290}, {320, 40}};
  int start_x = 320, start_y = 174;
  std::vector<double> latencies;
  for (const auto& end : ends) {
    point_at(end[0], end[1]);
    const int mx = (start_x + end[0]) / 2, my = (start_y + end[1]) / 2;
    const Grab before = around(mx, my);
    ASSERT_TRUE(desktop->xdotool("mousedown 1 mouseup 1 sleep 0.06 mousedown 1 sleep 0.05 mouseup 1"));
    // The second press went out 0.05 s before xdotool ended.
    const auto pressed = Clock::now() - std::chrono::milliseconds(50);
    latencies.push_back(seconds_until_changed(mx, my, before, pressed));
    quiet();
    start_x = end[0], start_y = end[1];
  }
  ASSERT_TRUE(program->running()) << ReadFile(folder / "stderr.txt");
  std::ostringstream all;
  for (double seconds : latencies) all << " " << seconds;
  std::cout << "seconds after the second press:" << all.str() << "\n";
  EXPECT_LT(Median(latencies), kLimitSeconds) << "seconds after the second press:" << all.str();
}

}  // namespace
}  // namespace kestrand::testing
