// SPDX-License-Identifier: GPL-3.0-or-later
// Under a window manager (openbox), whose frame moves the window's inside away from the
// corner it is given: the window comes back where it was left, and a kept geometry that
// no screen could show gives the first start's size, centred, counting the frame openbox
// really draws.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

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

  // The numbers of an xprop line ("_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 20, 5").
  std::vector<int> cardinals(const std::string& arguments) const {
    std::vector<int> values;
    const auto line = CommandOutput("DISPLAY=" + desktop->display() + " xprop " + arguments);
    if (!line || line->find('=') == std::string::npos) return values;
    std::istringstream numbers(line->substr(line->find('=') + 1));
    for (std::string number; std::getline(numbers, number, ',');) values.push_back(std::stoi(number));
    return values;
  }
  // Where xwininfo puts the window's inside: xdotool counts the frame's corner twice.
  std::pair<int, int> inside_corner() const {
    const auto info = CommandOutput("DISPLAY=" + desktop->display() + " xwininfo -id " + window);
    const auto value = [&](const std::string& name) {
      const size_t at = info ? info->find(name) : std::string::npos;
      return at == std::string::npos ? -1 : std::stoi(info->substr(at + name.size()));
    };
    return {value("Absolute upper-left X:"), value("Absolute upper-left Y:")};
  }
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
  const auto [x, y] = inside_corner();
  EXPECT_NEAR(x + first.width / 2, kScreenWidth / 2, 10);
  EXPECT_NEAR(y + first.height / 2, kScreenHeight / 2, 25);
  const std::string long_line(60'000'000, '7');
  for (const std::string& kept : {std::string("800 600 5000 5000\n"), std::string("800 600 -2000 300\n"),
                                  std::string("4000 3000 0 0\n"), std::string("0 0 10 10\n"), long_line}) {
    quit();
    std::ofstream(state_file(), std::ios::trunc) << kept;
    start_program();
    EXPECT_EQ(window_place(), first) << kept.substr(0, 40);
  }
}

// On a screen that holds 1280 x 960 with openbox's thin frame but not with the allowance
// for an unknown one, the first start takes 1280 x 960, its frame inside the work area; a
// pixel less either way, and it is one step smaller.
TEST_F(WindowPlaceTest, FirstSizeCountsTheFrameTheWindowManagerDraws) {
  const std::vector<int> extents = cardinals("-id " + window + " _NET_FRAME_EXTENTS");
  ASSERT_EQ(extents.size(), 4u) << "openbox gave the window no _NET_FRAME_EXTENTS";
  const int left = extents[0], top = extents[2];
  const int frame_w = extents[0] + extents[1], frame_h = extents[2] + extents[3];
  if (frame_w >= 10 || frame_h >= 40) GTEST_SKIP() << "openbox's frame here is no thinner than the allowance";
  const struct {
    int short_w, short_h, width, height;
  } cases[] = {{0, 0, 1280, 960}, {1, 0, 960, 720}, {0, 1, 960, 720}};
  for (const auto& c : cases) {
    screen_size = std::to_string(1280 + frame_w - c.short_w) + "x" + std::to_string(960 + frame_h - c.short_h);
    ASSERT_NO_FATAL_FAILURE(start_desktop());
    fs::remove(state_file());
    ASSERT_NO_FATAL_FAILURE(start_program());
    const Place place = window_place();
    EXPECT_EQ(place.width, c.width) << screen_size;
    EXPECT_EQ(place.height, c.height) << screen_size;
    EXPECT_EQ(cardinals("-id " + window + " _NET_FRAME_EXTENTS"), extents) << screen_size;
    const std::vector<int> work = cardinals("-root _NET_WORKAREA");
    ASSERT_GE(work.size(), 4u);
    const auto [x, y] = inside_corner();
    EXPECT_GE(x - left, work[0]) << screen_size;
    EXPECT_GE(y - top, work[1]) << screen_size;
    EXPECT_LE(x - left + place.width + frame_w, work[0] + work[2]) << screen_size;
    EXPECT_LE(y - top + place.height + frame_h, work[1] + work[3]) << screen_size;
  }
}

}  // namespace
}  // namespace kestrand::testing
