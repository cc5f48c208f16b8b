// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>

#include "host/pages/page_writers.h"
#include "host/printer/make_printer.h"
#include "pdf_images.h"
#include "png_page.h"
#include "print/scale_caption.h"
#include "printer_fixtures.h"
#include "screen_dump_stream.h"
#include "support/script_run.h"

namespace kestrand::host {
namespace {

using testing::Plane;
using Quality = PrintQuality;

constexpr int kDpi = 360;

// The inked extent of the page in inches, down and across.
struct Extent {
  double down = 0, across = 0;
};

Extent PrintAndMeasure(const Plane& plane, Quality quality, PrinterModel model) {
  testing::ScratchFolder folder;
  PrinterOptions options;
  options.destination = PrinterDestination::Png;
  options.target = folder / "page.png";
  options.dpi = kDpi;
  options.model = model;
  machine::PrinterPort port;
  port.attach(MakePrinter(options));
  EXPECT_EQ(testing::PrintJob(port, testing::ScreenDumpStream(plane, quality)), machine::PrintOutcome::Done);
  EXPECT_FALSE(std::filesystem::exists(folder / "page-2.png")) << "the whole screen fits one page";
  testing::PngPage page;
  if (!testing::ReadPngPage(folder / "page-1.png", page)) return {};
  int top = page.height, bottom = -1, left = page.width, right = -1;
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      if (page.at(x, y) >= 128) continue;
      top = std::min(top, y), bottom = std::max(bottom, y);
      left = std::min(left, x), right = std::max(right, x);
    }
  }
  if (bottom < 0) return {};
  return {double(bottom - top + 1) / kDpi, double(right - left + 1) / kDpi};
}

// A wall 10 feet long on a drawing 16 feet wide is 400 of the 640 pixels across the
// screen; the screen's width runs down the paper over 80 passes of the line spacing.
Plane Wall() {
  Plane plane = testing::EmptyPlane();
  for (int x = 80; x < 480; ++x) testing::SetPixel(plane, x, 100);
  return plane;
}

// 200 pixel rows run across the paper, 2 columns of 1/90 or 4 of 1/180 inch a row.
Plane Post() {
  Plane plane = testing::EmptyPlane();
  for (int row = 50; row < 250; ++row) testing::SetPixel(plane, 600, row);
  return plane;
}

TEST(TrueScale, ALineMeasuresOnThePageWhatItsPixelsAreWorth) {
  struct Case {
    const char* what;
    Plane plane;
    Quality quality;
    PrinterModel model;
    double down, across;  // the nominal length; the other way the line is thin
  };
  const double wall_24 = 400.0 / 640 * 80 * 23 / 180;  // 6.39 in: "1 inch = 1.56'" gives 6.4
  // A 9-pin printer takes the default spacing code, made for 24 pins, as 23/216 inch a
  // pass: the README's 5.33 inches, 17 % short.
  const double wall_9 = 5.33;
  const double post = 200 * 4 / 180.0;
  const Case cases[] = {
      {"presentation, 24 pins", Wall(), Quality::Presentation, PrinterModel::Pin24, wall_24, 0},
      {"draft, 24 pins", Wall(), Quality::Draft, PrinterModel::Pin24, wall_24, 0},
      {"draft, 9 pins", Wall(), Quality::Draft, PrinterModel::Pin9, wall_9, 0},
      {"presentation across", Post(), Quality::Presentation, PrinterModel::Pin24, 0, post},
      {"draft across", Post(), Quality::Draft, PrinterModel::Pin24, 0, post},
  };
  // A ruler laid on paper: good to 1/64 inch, the dots' own width included.
  constexpr double kRuler = 1.0 / 64;
  for (const Case& c : cases) {
    const Extent ink = PrintAndMeasure(c.plane, c.quality, c.model);
    if (c.down > 0) {
      EXPECT_NEAR(ink.down, c.down, kRuler) << c.what;
      EXPECT_LT(ink.across, 0.05) << c.what;
    } else {
      EXPECT_NEAR(ink.across, c.across, kRuler) << c.what;
      EXPECT_LT(ink.down, 0.05) << c.what;
    }
  }
}

// The longest unbroken line of ink running down the page, in inches, leaving out lines
// longer than `below` inches (the printed frame of the drawing area).
double LongestLineDown(const testing::PngPage& page, int dpi, double below) {
  int longest = 0;
  for (int x = 0; x < page.width; ++x) {
    int run = 0;
    for (int y = 0; y <= page.height; ++y) {
      if (y < page.height && page.at(x, y) < 128) {
        ++run;
        continue;
      }
      if (run < below * dpi) longest = std::max(longest, run);
      run = 0;
    }
  }
  return double(longest) / dpi;
}

// What the README promises: true scale on a 24-pin printer, 5.33 inches on a 9-pin one.
TEST(TrueScale, AWallTenFeetLongAtOneInchTo156FeetMeasures64InchesOnA24PinPrinterAnd533OnA9Pin) {
  struct Case {
    PrinterModel model;
    const char* quality_key;
    double inches;
    Paper paper;
    double width, length;  // of the page, inches
  };
  // The measure holds on A4 as on Letter.
  const Case cases[] = {{PrinterModel::Pin24, "P", 6.4, kLetter, 8.5, 11.0},
                        {PrinterModel::Pin9, "D", 5.33, kLetter, 8.5, 11.0},
                        {PrinterModel::Pin24, "P", 6.4, kA4, 8.27, 11.69}};
  EXPECT_EQ(ScaleCaption(16, "'"), "1 inch =  1.56'");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.quality_key) + " " + std::to_string(c.width));
    kestrand::testing::TempFolder drive;
    Options options;
    options.printer.paper = c.paper;
    options.printer.destination = PrinterDestination::Png;
    options.printer.target = (drive / "page.png").string();
    options.printer.dpi = kDpi;
    options.printer.model = c.model;
    // A drawing 16 feet wide; from the centre six feet left, then a wall ten feet right.
    std::string script = kestrand::testing::NewDrawingKeys();
    for (int i = 0; i < 6; ++i) script += "key Left\n";
    script += "key M\n";
    for (int i = 0; i < 10; ++i) script += "key Right\n";
    script += std::string("key L\nkey F10\nkey ") + c.quality_key + "\n";
    const auto run = kestrand::testing::RunOnDrive(drive, script, RunKestrand, options);
    ASSERT_EQ(run.exit_code, 0) << run.message;
    testing::PngPage page;
    ASSERT_TRUE(testing::ReadPngPage(drive / "page-1.png", page));
    // The drawing area's frame runs 10.2 inches down on 24 pins, 8.5 on 9.
    EXPECT_NEAR(LongestLineDown(page, kDpi, 8.0), c.inches, 1.0 / 64);
    EXPECT_NEAR(double(page.width) / kDpi, c.width, 0.01);
    EXPECT_NEAR(double(page.height) / kDpi, c.length, 0.01);
  }
}

// A wall 2 m long on a drawing 5 m wide is 2/5 of the printed screen's width on the paper,
// and a ruler on the PDF finds the caption's 1:19.
TEST(TrueScale, AMetricWallMeasuresItsShareOfThePrintedWidthAndTheCaptionsRatioInThePdf) {
  kestrand::testing::TempFolder drive;
  Options options;
  options.metric_units = true;
  options.printer.destination = PrinterDestination::Pdf;
  options.printer.target = (drive / "page.pdf").string();
  options.printer.model = PrinterModel::Pin24;
  EXPECT_EQ(ScaleCaptionOf(5, Unit::Metres), "1 cm =  0.19m (1:19)");
  const std::string script = "key N\ntype 5\nkey Enter\nkey M\nkey Space\nwait 100\n"
                             "key Left\nkey M\nkey Right\nkey Right\nkey L\nkey F10\nkey P\n";
  const auto run = kestrand::testing::RunOnDrive(drive, script, {}, options);
  ASSERT_EQ(run.exit_code, 0) << run.message;
  const std::vector<testing::PdfImage> images = testing::Images(testing::ReadFile(drive / "page.pdf"));
  ASSERT_EQ(images.size(), 1u);
  // The PDF's one image is the Letter page at its resolution.
  testing::PngPage page;
  page.width = int(8.5 * kPdfDpi), page.height = 11 * kPdfDpi;
  page.grey.assign(images.front().samples.begin(), images.front().samples.end());
  ASSERT_EQ(page.grey.size(), size_t(page.width) * size_t(page.height));
  const double screen_width = 80 * 23 / 180.0;  // inches down the paper: 80 passes
  const double wall = LongestLineDown(page, kPdfDpi, 8.0);
  EXPECT_NEAR(wall, 2.0 / 5.0 * screen_width, 2.0 / 180);  // two dots
  EXPECT_EQ(std::lround(200 / (wall * 2.54)), 19);
}

TEST(TrueScale, ThePaperIsTheSystemsUnlessGiven) {
  ::setenv("PAPERSIZE", "a4", 1);
  EXPECT_EQ(PaperOf(PrinterOptions{}), kA4);
  ::setenv("PAPERSIZE", "letter", 1);
  EXPECT_EQ(PaperOf(PrinterOptions{}), kLetter);
  PrinterOptions given;
  std::string error;
  ASSERT_TRUE(ParsePrinterOption("--paper", "a4", given, error)) << error;
  EXPECT_EQ(PaperOf(given), kA4);
  EXPECT_FALSE(ParsePrinterOption("--paper", "legal", given, error));
  ::unsetenv("PAPERSIZE");
}

}  // namespace
}  // namespace kestrand::host
