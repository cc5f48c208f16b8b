// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/letterbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/fake_host.h"
#include "machine/mouse.h"

namespace kestrand::host {
namespace {

struct Size {
  int window_w, window_h, output_w, output_h;
};

// Windows of every shape, a full screen, and a high-density display with two output
// pixels to a window unit.
constexpr Size kSizes[] = {
    {640, 480, 640, 480},   {960, 720, 960, 720},     {1001, 333, 1001, 333}, {321, 900, 321, 900},
    {1920, 1080, 1920, 1080}, {1366, 768, 1366, 768}, {800, 600, 1600, 1200},
};

TEST(Letterbox, PictureIsTheLargestCentred4To3Rectangle) {
  const struct {
    int w, h;
    Rect expected;
  } cases[] = {
      {960, 720, {0, 0, 960, 720}},
      {1920, 1080, {240, 0, 1440, 1080}},
      {640, 1000, {0, 260, 640, 480}},
      {1001, 333, {278, 0, 444, 333}},
  };
  for (const auto& c : cases) {
    const Rect r = FitPicture(c.w, c.h, c.w, c.h).picture;
    EXPECT_EQ(r.x, c.expected.x) << c.w << "x" << c.h;
    EXPECT_EQ(r.y, c.expected.y) << c.w << "x" << c.h;
    EXPECT_EQ(r.w, c.expected.w) << c.w << "x" << c.h;
    EXPECT_EQ(r.h, c.expected.h) << c.w << "x" << c.h;
  }
}

// The first window pixel whose centre, in output pixels, lies at or after `edge`.
int FirstWindowPixelFrom(double edge, double output_per_window) {
  return int(std::ceil(edge / output_per_window - 0.5));
}

// Nearest-neighbour scaling shows picture pixel k over the output span
// [x + k * w / 640, x + (k + 1) * w / 640): the desktop pointer anywhere over that span
// must put the driver on pixel k, on both axes, for every size.
TEST(Letterbox, EveryWindowPixelOverAPicturePixelPointsAtThatPixel) {
  for (const Size& s : kSizes) {
    const Letterbox box = FitPicture(s.window_w, s.window_h, s.output_w, s.output_h);
    const Rect& r = box.picture;
    for (int k = 0; k < 640; ++k) {
      const int first = FirstWindowPixelFrom(r.x + double(k) * r.w / 640, box.output_per_window_x);
      const int last = FirstWindowPixelFrom(r.x + double(k + 1) * r.w / 640, box.output_per_window_x) - 1;
      for (int wx = first; wx <= last; ++wx) {
        EXPECT_EQ(int(std::floor(PictureAt(box, wx, 0).x)), k) << s.window_w << "x" << s.window_h << " at " << wx;
      }
    }
    for (int k = 0; k < 350; ++k) {
      const int first = FirstWindowPixelFrom(r.y + double(k) * r.h / 350, box.output_per_window_y);
      const int last = FirstWindowPixelFrom(r.y + double(k + 1) * r.h / 350, box.output_per_window_y) - 1;
      for (int wy = first; wy <= last; ++wy) {
        EXPECT_EQ(int(std::floor(PictureAt(box, 0, wy).y)), k) << s.window_w << "x" << s.window_h << " at " << wy;
      }
    }
  }
}

// What the window shows under the desktop pointer is what the driver's pointer points at.
TEST(Letterbox, ScaledPictureShowsUnderEveryWindowPixelThePixelTheMouseMapsTo) {
  for (const Size& s : kSizes) {
    const Letterbox box = FitPicture(s.window_w, s.window_h, s.output_w, s.output_h);
    const ScaleMap map = ScalePicture(box);
    const Rect& r = box.picture;
    ASSERT_EQ(int(map.columns.size()), r.w);
    ASSERT_EQ(int(map.rows.size()), r.h);
    EXPECT_EQ(map.columns.front(), 0);
    EXPECT_EQ(map.columns.back(), 639);
    EXPECT_EQ(map.rows.front(), 0);
    EXPECT_EQ(map.rows.back(), 349);
    for (int wx = 0; wx < s.window_w; ++wx) {
      const double x = std::floor(PictureAt(box, wx, 0).x);
      if (x < 0 || x > 639) continue;
      // On a dense display a window pixel covers several output pixels: it must show its pixel.
      const int first = int(wx * box.output_per_window_x) - r.x;
      const int last = int((wx + 1) * box.output_per_window_x) - 1 - r.x;
      bool shown = false;
      for (int o = std::max(first, 0); o <= std::min(last, r.w - 1); ++o) shown |= map.columns[size_t(o)] == x;
      EXPECT_TRUE(shown) << s.window_w << "x" << s.window_h << " at " << wx;
    }
    for (int wy = 0; wy < s.window_h; ++wy) {
      const double y = std::floor(PictureAt(box, 0, wy).y);
      if (y < 0 || y > 349) continue;
      const int first = int(wy * box.output_per_window_y) - r.y;
      const int last = int((wy + 1) * box.output_per_window_y) - 1 - r.y;
      bool shown = false;
      for (int o = std::max(first, 0); o <= std::min(last, r.h - 1); ++o) shown |= map.rows[size_t(o)] == y;
      EXPECT_TRUE(shown) << s.window_w << "x" << s.window_h << " at " << wy;
    }
  }
}

TEST(Letterbox, BarsLieOutsideThePictureAndTheDriverClampsThem) {
  testing::FakeHost host;
  machine::Video video;
  video.set_mode(machine::VideoMode::Ega640x350);
  machine::Mouse mouse(host, video);
  mouse.reset();
  const Letterbox box = FitPicture(1920, 1080, 1920, 1080);  // bars left and right
  const PicturePoint left = PictureAt(box, 10, 540);
  const PicturePoint right = PictureAt(box, 1910, 540);
  EXPECT_LT(left.x, 0);
  EXPECT_GE(right.x, 640);
  mouse.move_to_screen_pixel(left.x, left.y);
  EXPECT_EQ(mouse.x(), 0);
  mouse.move_to_screen_pixel(right.x, right.y);
  EXPECT_EQ(mouse.x(), 639);
  EXPECT_EQ(mouse.y(), 175);
}

TEST(Letterbox, OnATextScreenThePointerLandsInTheCellUnderTheDesktopPointer) {
  testing::FakeHost host;
  machine::Video video;
  machine::Mouse mouse(host, video);
  mouse.reset();
  for (const Size& s : kSizes) {
    const Letterbox box = FitPicture(s.window_w, s.window_h, s.output_w, s.output_h);
    const Rect& r = box.picture;
    // The window pixel nearest the middle of the cell in column 37, row 19 (0-based).
    const int wx = int((r.x + (37 * 8 + 4) * r.w / 640.0) / box.output_per_window_x);
    const int wy = int((r.y + (19 * 14 + 7) * r.h / 350.0) / box.output_per_window_y);
    const PicturePoint p = PictureAt(box, wx, wy);
    mouse.move_to_screen_pixel(p.x, p.y);
    EXPECT_EQ(mouse.x() / 8, 37) << s.window_w << "x" << s.window_h;
    EXPECT_EQ(mouse.y() / 8, 19) << s.window_w << "x" << s.window_h;
  }
}

}  // namespace
}  // namespace kestrand::host
