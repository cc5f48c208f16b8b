// SPDX-License-Identifier: GPL-3.0-or-later
// Alt-Enter under a window manager, both ways: the window must take the whole screen and
// give it back, and the picture must follow it each time.
#include <gtest/gtest.h>

#include "host/sdl/letterbox.h"
#include "support/png_reader.h"
#include "host/sdl/window/window_fixture.h"
#include "host/sdl/window/window_grab.h"

namespace kestrand::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kScreenWidth = 1280, kScreenHeight = 1024;  // the virtual display's

class FullScreen : public WindowFixture {
 protected:
  using Size = WindowFixture::Size;

  FullScreen() { with_window_manager = true; }

  Png screenshot() {
    keys("ctrl+F5");
    EXPECT_TRUE(WaitFor(5, [&] { return fs::exists(folder / "kestrand-0001.png"); }));
    return ReadPng(folder / "kestrand-0001.png");
  }

  // Window pixels, every 7th each way, that are not what a window of that size shows: the
  // screenshot scaled into the 4:3 picture, black bars around it. The blinking text
  // cursor and the pointer account for a few.
  double wrong_share(const Png& shot) const {
    const Size now = window_size();
    const WindowGrabber grabber(desktop->display(), std::stoul(window));
    const Grab grab = grabber.grab(0, 0, now.width, now.height);
    if (grab.pixels.empty()) return 1;
    const host::Letterbox box = host::FitPicture(now.width, now.height, now.width, now.height);
    const host::Rect& r = box.picture;
    int wrong = 0, looked = 0;
    for (int y = 0; y < now.height; y += 7) {
      for (int x = 0; x < now.width; x += 7) {
        const bool inside = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
        uint32_t expected = 0;
        if (inside) {
          const host::PicturePoint p = host::PictureAt(box, x, y);
          expected = shot.rgb(png_uint_32(p.x), png_uint_32(p.y));
        }
        ++looked;
        if (grab.at(x, y) != expected) ++wrong;
      }
    }
    return double(wrong) / looked;
  }
};

TEST_F(FullScreen, AltEnterTakesTheWholeScreenAndGivesItBackWithThePictureFollowing) {
  const Png shot = screenshot();
  ASSERT_EQ(shot.width, 640u);
  const Size windowed = window_size();
  ASSERT_GT(windowed.width, 0);
  ASSERT_NE(windowed, (Size{kScreenWidth, kScreenHeight}));
  EXPECT_LT(wrong_share(shot), 0.01) << "windowed, before";

  keys("alt+Return");
  EXPECT_TRUE(WaitFor(5, [&] { return window_size() == Size{kScreenWidth, kScreenHeight}; }))
      << window_size().width << "x" << window_size().height;
  settle(0.5);
  EXPECT_LT(wrong_share(shot), 0.01) << "full screen";

  keys("alt+Return");
  EXPECT_TRUE(WaitFor(5, [&] { return window_size() == windowed; })) << window_size().width << "x" << window_size().height;
  settle(0.5);
  EXPECT_LT(wrong_share(shot), 0.01) << "windowed again";
}

}  // namespace
}  // namespace kestrand::testing
