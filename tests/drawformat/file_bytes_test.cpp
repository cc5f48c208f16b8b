// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawformat/file_bytes.h"

#include <gtest/gtest.h>

#include "drawformat/file_layout.h"
#include "drawformat/images.h"
#include "support/temp_drive.h"

namespace kestrand::drawformat {
namespace {

using ReadBytes = testing::TempDrive;

// Checks which bytes of a drawing file are fetched from the drive. An overlong file is cut to its
// first 5 + 32767 bytes and its last 13, where the scale and name stand, so ParseDrawingFile still
// restores both picture and scale; a short file comes back whole, even if it is no complete
// drawing.
TEST_F(ReadBytes, AHugeFileIsReadAsItsHeadAndItsLastThirteenBytes) {
  const testing::Bytes image = testing::RunsAndPairsImage(9);
  testing::Bytes file = BuildDrawingFile(ConstImage(image.data(), image.size()), 120, '"', "PLAN");
  // The filler goes in ahead of the last 13 bytes, so they remain the end of the file.
  file.insert(file.end() - 13, 100000, 'x');
  put(c / "PLAN.KTR", std::string(file.begin(), file.end()));

  const auto read = ReadDrawingBytes(dos, "plan.ktr");
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.value.size(), 5u + 32767 + 13);
  testing::Bytes back(kImageBytes);
  const ParsedDrawing parsed = ParseDrawingFile(read.value, Image(back.data(), back.size()));
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(back, image);
  EXPECT_EQ(parsed.scale.screen_width, 120);
}

TEST_F(ReadBytes, ASmallFileIsReadWholeAndAMissingOneIsAnError) {
  put(c / "TINY.KTR", "KT2");
  const auto tiny = ReadDrawingBytes(dos, "TINY.KTR");
  ASSERT_TRUE(tiny.ok());
  EXPECT_EQ(tiny.value, (testing::Bytes{'K', 'T', '2'}));
  EXPECT_EQ(ReadDrawingBytes(dos, "NONE.KTR").error, machine::DosError::FileNotFound);
  // Getting the first handle again proves that the earlier reads left none open.
  EXPECT_EQ(dos.open("TINY.KTR", machine::OpenMode::Read).value, machine::Dos::kFirstHandle);  // closed
}

}  // namespace
}  // namespace kestrand::drawformat
