// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page laid from prebuilt dot shapes against the same dots stroked as one
// cairo path: the same ink in the same places, for both heads, both qualities and the
// resolutions a PNG page may be asked for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <random>

#include "host/printer/printer_fixtures.h"
#include "host/printer/screen_dump_stream.h"
#include "host/pages/page_raster.h"
#include "stroked_page.h"

namespace kestrand::host {
namespace {

using testing::Plane;

struct Ink {
  explicit Ink(int dpi)
      : surface(cairo_image_surface_create(CAIRO_FORMAT_A8, kPageWidth * dpi / kUnitsPerInch,
                                           kPageLength * dpi / kUnitsPerInch)) {}
  explicit Ink(cairo_surface_t* made) : surface(made) {}
  ~Ink() { cairo_surface_destroy(surface); }
  uint8_t at(int x, int y) const {
    return cairo_image_surface_get_data(surface)[size_t(y) * cairo_image_surface_get_stride(surface) + x];
  }
  cairo_surface_t* surface;
};

// Walls, lone pixels, a hatch and a solid block: runs long and short, dots alone and
// touching across rows.
Plane Drawing() {
  Plane plane = testing::EmptyPlane();
  std::mt19937 random(7);
  for (int x = 20; x < 600; ++x) testing::SetPixel(plane, x, 40);
  for (int row = 50; row < 300; ++row) testing::SetPixel(plane, 30, row);
  for (int row = 60; row < 200; ++row) {
    for (int x = 100; x < 300; ++x) {
      if ((x + row) % 4 == 0) testing::SetPixel(plane, x, row);
    }
  }
  for (int row = 210; row < 240; ++row) {
    for (int x = 320; x < 400; ++x) testing::SetPixel(plane, x, row);
  }
  for (int i = 0; i < 400; ++i) testing::SetPixel(plane, 400 + int(random() % 230), 60 + int(random() % 270));
  return plane;
}

// Greys of edge pixels may differ where edges of several dots meet in one pixel, never
// so far that a pixel turns from ink to paper; the ink adds up to the same.
TEST(StampedPage, LaysTheInkOfTheStrokedPage) {
  const Plane plane = Drawing();
  struct Case {
    PrinterModel model;
    PrintQuality quality;  // the default codes' presentation print is the 24-pin head's
  };
  for (const Case c : {Case{PrinterModel::Pin9, PrintQuality::Draft}, Case{PrinterModel::Pin24, PrintQuality::Draft},
                       Case{PrinterModel::Pin24, PrintQuality::Presentation}}) {
    const auto pages = testing::Interpret(c.model, testing::ScreenDumpStream(plane, c.quality));
    ASSERT_EQ(pages.size(), 1u);
    for (const int dpi : {72, 150, 300, 360, 600}) {
      const std::string what = "model " + std::to_string(int(c.model)) + ", quality " +
                               std::to_string(int(c.quality)) + ", " + std::to_string(dpi) + " dpi";
      const Ink stamped(PageInk(pages[0], dpi)), stroked(dpi);
      testing::StrokePage(stroked.surface, pages[0], dpi);
      const int width = cairo_image_surface_get_width(stamped.surface);
      const int height = cairo_image_surface_get_height(stamped.surface);
      ASSERT_EQ(width, cairo_image_surface_get_width(stroked.surface));
      ASSERT_EQ(height, cairo_image_surface_get_height(stroked.surface));
      int worst = 0, apart = 0, inked = 0;
      double stamped_ink = 0, stroked_ink = 0;
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          const int a = stamped.at(x, y), b = stroked.at(x, y);
          worst = std::max(worst, std::abs(a - b));
          apart += (a >= 128) != (b >= 128);
          inked += b >= 128;
          stamped_ink += a, stroked_ink += b;
        }
      }
      ASSERT_GT(inked, 10000) << what;
      EXPECT_LT(worst, 128) << what;
      EXPECT_NEAR(stamped_ink / stroked_ink, 1.0, dpi < 150 ? 0.05 : 0.02) << what;
      if (dpi >= 150) {
        EXPECT_LE(apart, inked / 1000) << what;
      }
    }
  }
}

}  // namespace
}  // namespace kestrand::host
