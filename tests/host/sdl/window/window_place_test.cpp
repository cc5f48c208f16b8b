// SPDX-License-Identifier: GPL-3.0-or-later
// Under a window manager (openbox), whose frame moves the window's inside away from the
// corner it is given: the window comes back where it was left, and a kept geometry that
// no screen could show gives the first start's size, centred.
#include <gtest/gtest.h>

#include <fstream>

#include "host/sdl/window/window_fixture.h"

namespace kestrand::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kScreenWidth = 1280, kScreenHeight = 1024;  // the virtual display's

class WindowPlaceTest : public WindowFixture {
 protected:
  WindowPlaceTest() { with_window_manager = true; }

  // QUIT from the opening menu: the window keeps its geometry as it closes.
  void quit() {
    keys("q");
    ASSERT_TRUE(WaitFor(20, [&] { return !program->running(); })) << "the program did not end";
  }
  fs::path state_file() const { return folder / ".state" / "kestrand" / "window"; }
};

TEST_F(WindowPlaceTest, StartingAndClosingFiveTimesLeavesTheWindowWhereItWas) {
  ASSERT_TRUE(desktop->xdotool("windowmove --sync " + window + " 200 150"));
  const Place placed = window_place();
  for (int start = 1; start <= 5; ++start) {
    quit();
    start_program();
    EXPECT_EQ(window_place(), placed) << "start " << start << ", kept: " << ReadFile(state_file());
  }
}

TEST_F(WindowPlaceTest, GeometryNoScreenCouldShowGivesTheFirstSizeCentred) {
  quit();
  const Place first = (start_program(), window_place());
  // The first start's size is the largest 4:3 step that fits 1280 x 1024 with its frame.
  EXPECT_EQ(first.width, 960);
  EXPECT_EQ(first.height, 720);
  EXPECT_NEAR(first.x + first.width / 2, kScreenWidth / 2, 10);
  EXPECT_NEAR(first.y + first.height / 2, kScreenHeight / 2, 25);
  const std::string long_line(60'000'000, '7');
  for (const std::string& kept : {std::string("800 600 5000 5000\n"), std::string("800 600 -2000 300\n"),
                                  std::string("4000 3000 0 0\n"), std::string("0 0 10 10\n"), long_line}) {
    quit();
    std::ofstream(state_file(), std::ios::trunc) << kept;
    start_program();
    EXPECT_EQ(window_place(), first) << kept.substr(0, 40);
  }
}

}  // namespace
}  // namespace kestrand::testing
