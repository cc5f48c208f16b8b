// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <regex>

#include "host/pages/page_raster.h"
#include "host/pages/page_writers.h"
#include "host/printer/make_printer.h"
#include "pdf_images.h"
#include "png_page.h"
#include "printer_fixtures.h"

namespace kestrand::host {
namespace {

using machine::PrintOutcome;
using testing::PngPage;
using testing::PrintJob;
using testing::ReadFile;
using testing::ScratchFolder;

// A solid block 6/180 inch wide and 24/180 tall at the first line and the margin.
std::vector<uint8_t> Block() {
  // ESC * in mode 39 takes its column count low byte first, here 6 + 0 * 256. Its columns are 24
  // pins tall, three bytes each, so the 6 columns need exactly the 18 bytes of 0xFF added next;
  // change one number and the other must follow.
  std::vector<uint8_t> block = {0x1B, '*', 39, 6, 0};
  block.insert(block.end(), 18, 0xFF);
  return block;
}

// The block, a form feed, and the block again on the second page.
std::vector<uint8_t> TwoPages() {
  // The second page gets no form feed of its own, so it also checks that a page still open at the
  // end of the job comes out.
  std::vector<uint8_t> job = Block();
  job.push_back(0x0C);
  const auto block = Block();
  job.insert(job.end(), block.begin(), block.end());
  return job;
}

// Each call makes its own port and printer, so two calls share nothing but the files at the
// target.
machine::PrintOutcome Print(PrinterOptions options, const std::vector<uint8_t>& job) {
  machine::PrinterPort port;
  port.attach(MakePrinter(options));
  return PrintJob(port, job);
}

TEST(PageFiles, APdfHasOneLetterSizedPagePerSheet) {
  ScratchFolder folder;
  PrinterOptions options;
  options.destination = PrinterDestination::Pdf;
  options.target = folder / "plan.pdf";
  ASSERT_EQ(Print(options, TwoPages()), PrintOutcome::Done);
  const std::string pdf = ReadFile(folder / "plan.pdf");
  ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
  // The \b after /Page keeps the page tree's /Pages entry from being counted as a page.
  const std::regex page(R"(/Type\s*/Page\b)"), media_box(R"(/MediaBox\s*\[\s*0\s+0\s+612\s+792\s*\])");
  EXPECT_EQ(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()), 2);
  EXPECT_EQ(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), media_box), std::sregex_iterator()), 2)
      << "8.5 x 11 inches in points";
}

TEST(PageFiles, APdfPageIsOneGreyImageOfThePageInkAtThePdfResolution) {
  ScratchFolder folder;
  PrinterOptions options;
  options.destination = PrinterDestination::Pdf;
  options.target = folder / "plan.pdf";
  const std::vector<uint8_t> job = TwoPages();
  ASSERT_EQ(Print(options, job), PrintOutcome::Done);
  const std::vector<testing::PdfImage> images = testing::Images(ReadFile(folder / "plan.pdf"));
  ASSERT_EQ(images.size(), 2u) << "one image a page, and no mask beside it";
  // The expected ink comes from interpreting the same bytes again without a printer and rastering
  // each page at the PDF's resolution. The 3060 by 3960 samples looked for below are 8.5 and 11
  // inches at 360 dots an inch.
  const std::vector<PrintedPage> pages = testing::Interpret(PrinterModel::Pin24, job);
  ASSERT_EQ(pages.size(), 2u);
  for (size_t i = 0; i < images.size(); ++i) {
    const std::string& dictionary = images[i].dictionary;
    EXPECT_TRUE(std::regex_search(dictionary, std::regex(R"(/ColorSpace\s*/DeviceGray\b)"))) << dictionary;
    EXPECT_TRUE(std::regex_search(dictionary, std::regex(R"(/BitsPerComponent\s+8\b)"))) << dictionary;
    EXPECT_TRUE(std::regex_search(dictionary, std::regex(R"(/Width\s+3060\b)"))) << dictionary;
    EXPECT_TRUE(std::regex_search(dictionary, std::regex(R"(/Height\s+3960\b)"))) << dictionary;
    // The optional S covers both ways a PDF image can name a mask, /Mask and /SMask.
    EXPECT_FALSE(std::regex_search(dictionary, std::regex(R"(/S?Mask\b)"))) << dictionary;
    const InkSurface ink(PageInk(pages[i], kPdfDpi));
    ASSERT_TRUE(ink);
    const int width = cairo_image_surface_get_width(ink.get()), height = cairo_image_surface_get_height(ink.get());
    // One byte a pixel with no row padding. This has to hold before the loop, which indexes the
    // samples by the surface's size.
    ASSERT_EQ(images[i].samples.size(), size_t(width) * height);
    const unsigned char* alpha = cairo_image_surface_get_data(ink.get());
    size_t differing = 0, inked = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // The samples sit in a std::string, whose char may be signed; without the cast a white 255
        // could read as -1.
        const int grey = uint8_t(images[i].samples[size_t(y) * width + x]);
        // Cairo may pad its rows, so the surface is stepped by its stride and the PDF's samples by
        // the bare width.
        const int a = alpha[size_t(y) * cairo_image_surface_get_stride(ink.get()) + x];
        differing += grey != 255 - a;
        inked += a != 0;
      }
    }
    // Two blank pages would also agree, so real ink is required: the block is nominally 12 by 48
    // pixels at 360 dpi, 576 in all.
    EXPECT_GT(inked, 500u) << "page " << i + 1;
    EXPECT_EQ(differing, 0u) << "page " << i + 1 << ": grey is the ink's complement, 0 black";
  }
}

TEST(PageFiles, PngPagesAreNumberedAndCarryTheirResolution) {
  ScratchFolder folder;
  for (const int dpi : {360, 100}) {
    PrinterOptions options;
    options.destination = PrinterDestination::Png;
    options.target = folder / "plan.png";
    options.dpi = dpi;
    ASSERT_EQ(Print(options, TwoPages()), PrintOutcome::Done);
    for (const char* name : {"plan-1.png", "plan-2.png"}) {
      PngPage page;
      ASSERT_TRUE(ReadPngPage(folder / name, page)) << name;
      EXPECT_EQ(page.width, dpi * 17 / 2);
      EXPECT_EQ(page.height, dpi * 11);
      EXPECT_EQ(page.unit, PNG_RESOLUTION_METER);
      // PNG stores whole pixels per metre: 360 dpi is 14173.2, kept as 14173, which reads back as
      // 359.994. The tolerance allows for that rounding.
      EXPECT_NEAR(page.per_metre_x * 0.0254, dpi, 0.01);
      EXPECT_EQ(page.per_metre_x, page.per_metre_y);
      // Inside the block is ink; a tenth of an inch to its right is bare paper.
      const auto pixel = [dpi](double inches) { return static_cast<int>(inches * dpi); };
      // The block starts 0.25 inch from the left and top edges and is 1/30 inch wide and 2/15
      // tall, so half of each lands on its centre. Its right edge is near 0.283 inch, well short
      // of the bare spot at 0.35.
      EXPECT_EQ(page.at(pixel(0.25 + 1.0 / 60), pixel(0.25 + 1.0 / 15)), 0) << name;
      EXPECT_EQ(page.at(pixel(0.35), pixel(0.25 + 1.0 / 15)), 255) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "plan-3.png"));
  }
}

TEST(PageFiles, AShorterJobLeavesNoPagesOfALongerOneBeforeIt) {
  ScratchFolder folder;
  PrinterOptions options;
  options.destination = PrinterDestination::Png;
  options.target = folder / "plan.png";
  // A coarse page, 170 by 220 pixels, is enough here because only the files' names matter.
  options.dpi = 20;
  std::vector<uint8_t> eleven = Block();
  // Page 1 is already in the job, so this adds ten more. Reaching 11 brings in two-digit page
  // numbers.
  for (int page = 2; page <= 11; ++page) {
    eleven.push_back(0x0C);
    const auto block = Block();
    eleven.insert(eleven.end(), block.begin(), block.end());
  }
  ASSERT_EQ(Print(options, eleven), PrintOutcome::Done);
  // Without this check, the absence tested further down could pass because the page was never
  // written.
  ASSERT_TRUE(std::filesystem::exists(folder / "plan-11.png"));
  // Another file that only looks like a page, past a gap, is not the printer's to remove.
  testing::WriteFile(folder / "plan-13.png", "mine");
  ASSERT_EQ(Print(options, Block()), PrintOutcome::Done);
  EXPECT_TRUE(std::filesystem::exists(folder / "plan-1.png"));
  for (int page = 2; page <= 11; ++page) {
    EXPECT_FALSE(std::filesystem::exists(folder / ("plan-" + std::to_string(page) + ".png"))) << page;
  }
  EXPECT_EQ(ReadFile(folder / "plan-13.png"), "mine");
}

}  // namespace
}  // namespace kestrand::host
