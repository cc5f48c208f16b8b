// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows, read back from the X server, against the program's own
// screenshot scaled through the letterbox: after a change of a few rows, which is all
// the window scales again, and after a resize, which scales everything and moves the bars.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "host/sdl/letterbox.h"
#include "support/png_reader.h"
#include "host/sdl/window/window_fixture.h"
#include "host/sdl/window/window_grab.h"

namespace kestrand::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kPointerSize = 16;

class WindowPicture : public WindowFixture {
 protected:
  void TearDown() override {
    grabber.reset();  // libX11 ends the process when its server goes first
    WindowFixture::TearDown();
  }

  int value(const std::string& shell, const std::string& name) {
    std::istringstream lines(shell);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind(name + "=", 0) == 0) return std::stoi(line.substr(name.size() + 1));
    }
    return -1;
  }

  // Window pixels that differ from the screenshot `shot` scaled into the picture
  // rectangle (the pointer aside), or from black in the bars.
  int pixels_apart(const fs::path& shot) {
    const auto geometry = desktop->xdotool("getwindowgeometry --shell " + window);
    if (!geometry) return -1;
    const int width = value(*geometry, "WIDTH"), height = value(*geometry, "HEIGHT");
    const host::Letterbox box = host::FitPicture(width, height, width, height);
    const host::ScaleMap scale = host::ScalePicture(box);
    if (!grabber) grabber.emplace(desktop->display(), std::stoul(window));
    const Grab seen = grabber->grab(0, 0, width, height);
    const Png picture = ReadPng(shot);
    if (seen.pixels.empty() || picture.width != 640) return -1;
    int apart = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const host::Rect& r = box.picture;
        const bool inside = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
        const int px = inside ? scale.columns[size_t(x - r.x)] : -1, py = inside ? scale.rows[size_t(y - r.y)] : -1;
        // The driver's pointer, parked at the top-left corner, is the window's alone.
        if (inside && px < kPointerSize && py < kPointerSize) continue;
        const uint32_t want = inside ? picture.rgb(png_uint_32(px), png_uint_32(py)) : 0u;
        apart += (seen.at(x, y) & 0xFFFFFF) != want;
      }
    }
    return apart;
  }

  // Ctrl-F5, waiting for the file.
  fs::path screenshot(int number) {
    keys("ctrl+F5");
    char name[32];
    std::snprintf(name, sizeof name, "kestrand-%04d.png", number);
    EXPECT_TRUE(WaitFor(10, [&] { return ReadFile(folder / "stdout.txt").find(name) != std::string::npos; }));
    return folder / name;
  }

  std::optional<WindowGrabber> grabber;
};

TEST_F(WindowPicture, ShowsTheScreenScaledWithBlackBarsAfterAChangeAndAfterAResize) {
  // A new drawing: the editor's screen with its pointer parked in a corner of the window.
  keys("n 1 6 Return f space");
  ASSERT_TRUE(desktop->xdotool("mousemove --window " + window + " 0 0"));
  settle(0.3);
  EXPECT_EQ(pixels_apart(screenshot(1)), 0);
  // A line: a few rows of the picture change.
  keys("Right Right Right l");
  EXPECT_EQ(pixels_apart(screenshot(2)), 0);
  // Wider than 4:3: the bars move to the sides and the whole picture is scaled again.
  ASSERT_TRUE(desktop->xdotool("windowsize --sync " + window + " 1100 600"));
  settle(0.5);
  EXPECT_EQ(pixels_apart(screenshot(3)), 0);
}

}  // namespace
}  // namespace kestrand::testing
