// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "host/convert/drawings.h"
#include "host/convert/batch_print.h"
#include "host/convert/thumbnail.h"
#include "host/printer/png_page.h"
#include "support/parse_options.h"
#include "support/script_run.h"

namespace kestrand::testing {
namespace {

// Calls the thumbnail and batch print functions directly, without starting the executable, and
// examines the files they write. Thumbnails are read back as pixels to check size and shade, while
// a batch print is compared byte for byte with what a scripted F10 and P send to a printer file.
// Both tests include BAD.KTR, to see a bad drawing reported.
TEST(Thumbnail, FitsTheSizeInTheScreensShapeDarkOnWhite) {
  TempFolder folder;
  WriteSampleFolder(folder);
  for (const auto& [size, height] : std::vector<std::pair<int, int>>{{256, 192}, {128, 96}, {3, 2}}) {
    SCOPED_TRACE(size);
    ASSERT_EQ(host::WriteThumbnail(folder / "PLAN.KTR", folder / "t.png", size), "");
    host::testing::PngPage page;
    ASSERT_TRUE(host::testing::ReadPngPage(folder / "t.png", page));
    EXPECT_EQ(page.width, size);
    EXPECT_EQ(page.height, height);
    // At size 3 the image has only two rows, so the pixel at (2, 2) would lie outside it.
    if (size < 128) continue;
    // Paper white outside the frame, ink dark on its left side.
    EXPECT_EQ(page.at(2, 2), 255);
    // Scales a point of the 640 by 350 screen to the thumbnail: for size 256 it is (16, 82), for
    // 128 it is (8, 41).
    EXPECT_LT(page.at(40 * size / 640, 150 * page.height / 350), 128);
  }
  EXPECT_THAT(host::WriteThumbnail(folder / "BAD.KTR", folder / "u.png", 128), ::testing::HasSubstr("not a Kestrand"));
  EXPECT_FALSE(folder.exists("u.png"));
}

TEST(BatchPrint, EachDrawingSendsTheBytesOfF10ThenP) {
  TempFolder folder;
  WriteSampleFolder(folder);
  std::string error;
  auto options = Parse({"--print", (folder / "PLAN.KTR").string(), (folder / "BAD.KTR").string(), "--printer",
                        (folder / "batch.prn").string()},
                       error);
  ASSERT_TRUE(options) << error;
  std::ostringstream err;
  EXPECT_EQ(host::PrintDrawings(*options, err), 1u);
  EXPECT_THAT(err.str(), ::testing::HasSubstr("BAD.KTR"));

  auto by_hand = Parse({(folder / "PLAN.KTR").string(), "--headless", "--script", "given.txt", "--printer",
                        (folder / "f10.prn").string()},
                       error);
  ASSERT_TRUE(by_hand) << error;
  host::RunScript("key F10\nkey P\n", *by_hand);
  // Two empty files would also be equal, so the comparison needs this check first.
  ASSERT_FALSE(folder.read("f10.prn").empty());
  EXPECT_EQ(folder.read("batch.prn"), folder.read("f10.prn"));
}

}  // namespace
}  // namespace kestrand::testing
