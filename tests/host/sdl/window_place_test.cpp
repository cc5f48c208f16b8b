// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/window_place.h"

#include <gtest/gtest.h>

namespace kestrand::host {
namespace {

// Checks the arithmetic that sizes and places the window, on made-up desktops and without a
// display. This helper varies the work area and scale while its one monitor stays 1920 x 1080, so
// the sizes expected in the first test follow from the work area alone.
Desktop OneMonitor(DesktopRect work, double scale = 1) { return {{{0, 0, 1920, 1080}}, work, scale}; }

TEST(WindowPlace, FirstSizeIsTheLargestHalfStepThatFitsTheWorkAreaWithItsFrame) {
  // Steps grow by half of 640 x 480 times the scale. In 741 rows, 960 x 720 leaves 21 for the
  // frame, too few; in 768 it leaves 48, enough.
  struct Case {
    DesktopRect work;
    double scale;
    int w, h;
  } cases[] = {
      {{0, 0, 1920, 1080}, 1, 1280, 960},
      {{0, 27, 1366, 741}, 1, 640, 480},  // 1366 x 768 under a top panel
      {{0, 0, 1366, 768}, 1, 960, 720},
      {{0, 0, 1024, 600}, 1, 640, 480},   // nothing fits: the first step
      {{0, 0, 3840, 2160}, 2, 2560, 1920},
      {{0, 0, 2560, 1400}, 2, 1280, 960},
  };
  for (const Case& c : cases) {
    const DesktopRect size = FirstWindowSize(OneMonitor(c.work, c.scale), kFrameAllowance);
    EXPECT_EQ(size.w, c.w) << c.work.w << " x " << c.work.h << " at " << c.scale;
    EXPECT_EQ(size.h, c.h) << c.work.w << " x " << c.work.h << " at " << c.scale;
  }
}

TEST(WindowPlace, KeptGeometryOnAMonitorIsKeptAndAnyOtherCentredOnTheWorkArea) {
  const Desktop desktop{{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}}, {0, 30, 1920, 1050}, 1};
  // The frame is centred, not the inside: with an allowance of 10 x 40, x is (1920 - 1290) / 2 =
  // 315 and y is 30 + (1050 - 1000) / 2 = 55.
  const WindowPlace centred{1280, 960, 315, 55};
  const struct {
    std::optional<WindowGeometry> kept;
    WindowPlace place;
  } cases[] = {
      {std::nullopt, centred},
      {WindowGeometry{800, 600, 100, 200}, {800, 600, 100, 200}},
      {WindowGeometry{800, 600, 2000, 100}, {800, 600, 2000, 100}},  // on the second monitor
      {WindowGeometry{800, 600, 5000, 100}, centred},                 // off every monitor
      {WindowGeometry{800, 600, 100, -500}, centred},                 // title bar above the screen
      {WindowGeometry{4000, 3000, 0, 0}, centred},                    // larger than the work area
      {WindowGeometry{800, 600, std::nullopt, std::nullopt}, {800, 600, 555, 235}},
  };
  for (const auto& c : cases) {
    const WindowPlace place = PlaceWindow(c.kept, desktop, kFrameAllowance);
    EXPECT_EQ(place.w, c.place.w);
    EXPECT_EQ(place.h, c.place.h);
    EXPECT_EQ(place.x, c.place.x) << (c.kept ? c.kept->width : 0);
    EXPECT_EQ(place.y, c.place.y) << (c.kept ? c.kept->width : 0);
  }
}

// 96 dpi counts as scale 1, so 192 gives 2, while 72 is raised to 1. A second argument of 2 wins
// over 96 dpi; unreadable or negative values fall back to 1.
TEST(WindowPlace, ScaleFromXftDpiOrGdkScale) {
  EXPECT_EQ(ScreenScale(std::nullopt, std::nullopt), 1);
  EXPECT_EQ(ScreenScale("Xft.antialias:\t1\nXft.dpi:\t192\n", std::nullopt), 2);
  EXPECT_EQ(ScreenScale("Xft.dpi:\t96\n", std::string("2")), 2);
  EXPECT_EQ(ScreenScale("Xft.dpi:\tlarge\n", std::string("-1")), 1);
  EXPECT_EQ(ScreenScale("Xft.dpi: 72\n", std::nullopt), 1);
}

}  // namespace
}  // namespace kestrand::host
