// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawformat/file_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "drawformat/images.h"
#include "drawformat/run_coding.h"

namespace kestrand::drawformat {
namespace {

using testing::Bytes;

// Pins the byte layout of a saved drawing by building files in memory and parsing them back. A
// file is three signature bytes, a two-byte length N with the low byte first, N bytes of run-coded
// image and a 13-byte tail of five scale and eight name characters, N + 18 bytes in all. Parse
// hands back the image buffer and puts the scale or the fault in its out parameter. Text turns a
// byte range, which must lie within the file, into characters for comparison.
std::string Text(const Bytes& bytes, size_t from, size_t count) {
  return std::string(bytes.begin() + static_cast<long>(from), bytes.begin() + static_cast<long>(from + count));
}

Bytes Parse(const Bytes& file, ParsedDrawing& result) {
  // The 0xEE fill makes bytes the parser failed to write differ from the expected image instead of
  // passing as blank zeros.
  Bytes image(kImageBytes, 0xEE);
  result = ParseDrawingFile(file, Image(image.data(), image.size()));
  return image;
}

// Both fields are padded on the left: the scale to five characters with its mark last, the name to
// eight. BaseName looks for the dot only in the part after the last backslash, so the one in
// WORK.OLD does not cut the name short.
TEST(DrawingFile, FieldsAndNamesAsTheFileHoldsThem) {
  EXPECT_EQ(ScaleField(16, '\''), "  16'");
  EXPECT_EQ(ScaleField(999, '"'), " 999\"");
  EXPECT_EQ(ScaleField(2, '\''), "   2'");
  EXPECT_EQ(ScaleField(2, '"'), "   2\"");
  EXPECT_EQ(NameField("FLOOR"), "   FLOOR");
  EXPECT_EQ(NameField("ABCDEFGH"), "ABCDEFGH");
  EXPECT_EQ(NameProper("C:\\WORK\\FLOOR.KTR"), "FLOOR.KTR");
  EXPECT_EQ(NameProper("FLOOR.KTR"), "FLOOR.KTR");
  EXPECT_EQ(BaseName("C:\\WORK.OLD\\FLOOR.KTR"), "FLOOR");
  EXPECT_EQ(BaseName("PLAN"), "PLAN");
}

TEST(DrawingFile, ABlankSixteenFootDrawingSavedAsFloorIs1689Bytes) {
  const Bytes image = testing::BorderedImage();
  const Bytes file = BuildDrawingFile(ConstImage(image.data(), image.size()), 16, '\'', "FLOOR");
  // 5 bytes of signature and length + 1671 coded bytes + 13 bytes of tail; the tail therefore
  // starts at 5 + 1671 = 1676.
  ASSERT_EQ(file.size(), 1689u);
  EXPECT_EQ(Text(file, 0, 3), "KT2");
  EXPECT_EQ(file[3] | (file[4] << 8), 1671);
  EXPECT_EQ(Bytes(file.begin() + 5, file.end() - 13), EncodeRuns(image));
  EXPECT_EQ(Text(file, 1676, 13), "  16'   FLOOR");

  // Without the border the zeros run on across the rows and code to 316 bytes, and 5 + 316 + 13 =
  // 334.
  const Bytes zeros = testing::BlankImage();
  EXPECT_EQ(BuildDrawingFile(ConstImage(zeros.data(), zeros.size()), 16, '\'', "FLOOR").size(), 334u);
}

TEST(DrawingFile, ReadsBackWhatItWrites) {
  // The width doubles as the image seed, so the three rounds differ in more than scale: seed 2
  // ends the image on a run of three, 16 on a single byte and 999 on a run of 600.
  for (const auto& [width, mark] : {std::pair<int16_t, char>{2, '"'}, {16, '\''}, {999, '"'}}) {
    const Bytes image = testing::RunsAndPairsImage(static_cast<uint32_t>(width));
    const Bytes file = BuildDrawingFile(ConstImage(image.data(), image.size()), width, mark, "PLAN");
    ParsedDrawing parsed;
    EXPECT_EQ(Parse(file, parsed), image);
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.scale.screen_width, width);
    EXPECT_EQ(parsed.scale.unit_mark, mark);
  }
}

TEST(DrawingFile, TakesTheScaleFromTheLastThirteenBytes) {
  const Bytes image = testing::BorderedImage();
  Bytes file = BuildDrawingFile(ConstImage(image.data(), image.size()), 16, '\'', "FLOOR");
  file.insert(file.end() - 13, {'J', 'U', 'N', 'K'});  // longer than N + 18
  // A second tail of 13 bytes, scale field and name field, goes behind the first. The old 16'
  // field is still in the file, so reading 40" shows that the parser counts back from the end and
  // not forward from N.
  file.insert(file.end(), {' ', ' ', '4', '0', '"', ' ', ' ', ' ', ' ', 'X', 'Y', 'Z', 'W'});
  ParsedDrawing parsed;
  EXPECT_EQ(Parse(file, parsed), image);
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(parsed.scale.screen_width, 40);
  EXPECT_EQ(parsed.scale.unit_mark, '"');
}

TEST(DrawingFile, RefusesDamagedAndForeignFiles) {
  const Bytes image = testing::BorderedImage();
  const Bytes good = BuildDrawingFile(ConstImage(image.data(), image.size()), 16, '\'', "FLOOR");
  // Overwrites the first five bytes of the tail. The field must be exactly five characters long: a
  // longer one would run into the name, a shorter one would leave part of the old scale behind.
  const auto with_scale = [&](const std::string& field) {
    Bytes file = good;
    std::copy(field.begin(), field.end(), file.end() - 13);
    return file;
  };
  const auto with_n = [&](uint16_t n) {
    Bytes file = good;
    file[3] = static_cast<uint8_t>(n & 0xFF);
    file[4] = static_cast<uint8_t>(n >> 8);
    return file;
  };
  Bytes short_image = testing::BlankImage();
  short_image.pop_back();
  const Bytes short_coded = EncodeRuns(short_image);
  Bytes short_file = {'K', 'T', '2', static_cast<uint8_t>(short_coded.size()), 0};
  short_file.insert(short_file.end(), short_coded.begin(), short_coded.end());
  for (char c : std::string("  16'   FLOOR")) short_file.push_back(static_cast<uint8_t>(c));
  // Offset 202 is 5 header bytes + 2 bytes of the first literal block + 39 row blocks of 5 bytes,
  // which makes it the link byte of the 40th row block. If the coding of the bordered image
  // changes, this offset has to be worked out again.
  Bytes damaged = good;
  damaged[202] = 0x02;  // a run block's link now points into its own count

  struct Case {
    const char* name;
    Bytes file;
    FileFault fault;
  };
  // N = 1672 would need 1690 bytes and fails on length. N = 1670 needs only 1688 of the 1689,
  // passes that check and fails in the decoder, because the last block has lost a byte. The scale
  // cases keep the good image, so only the tail can be at fault; with 2 and 999 accepted above,
  // widths 0, 1 and 1000 mark both ends of the range.
  const Case cases[] = {
      {"empty", {}, FileFault::TooShort},
      {"17 bytes", Bytes(good.begin(), good.begin() + 17), FileFault::TooShort},
      {"other signature", [&] { Bytes f = good; f[2] = '1'; return f; }(), FileFault::NoSignature},
      {"N negative", with_n(0x8000), FileFault::LengthMismatch},
      {"N one too many", with_n(1672), FileFault::LengthMismatch},
      {"N one too few", with_n(1670), FileFault::BadImage},
      {"cut in the coded image", Bytes(good.begin(), good.begin() + 900), FileFault::LengthMismatch},
      {"damaged link", damaged, FileFault::BadImage},
      {"one byte short of the image", short_file, FileFault::BadImage},
      {"width 0", with_scale("   0'"), FileFault::BadScale},
      {"width 1", with_scale("   1'"), FileFault::BadScale},
      {"width 1000", with_scale("1000'"), FileFault::BadScale},
      {"no unit", with_scale("  16 "), FileFault::BadScale},
      {"other unit", with_scale("  16x"), FileFault::BadScale},
      {"upper-case metre mark", with_scale("  16M"), FileFault::BadScale},
      {"no number", with_scale("    '"), FileFault::BadScale},
      {"fraction", with_scale("16.5'"), FileFault::BadScale},
      {"negative", with_scale("  -2'"), FileFault::BadScale},
      {"blank before the unit", with_scale(" 16 '"), FileFault::BadScale},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParsedDrawing parsed;
    // The returned image is ignored: the test makes no promise about what the buffer holds after a
    // refusal.
    Parse(c.file, parsed);
    EXPECT_EQ(parsed.fault, c.fault);
  }
  ParsedDrawing parsed;
  Parse(with_scale("0999\""), parsed);  // a whole number still, leading zero or not
  EXPECT_TRUE(parsed.ok());
}

TEST(DrawingFile, MetricScalesKeepTheFieldsFiveCharactersAndReadBack) {
  EXPECT_EQ(ScaleField(5, kMetreMark), "   5m");
  EXPECT_EQ(ScaleField(80, kCentimetreMark), "  80c");
  EXPECT_EQ(ScaleField(999, kCentimetreMark), " 999c");
  for (const char mark : {kMetreMark, kCentimetreMark}) {
    // One repeated value is enough of an image here, since only the scale is compared after the
    // round trip.
    const std::vector<uint8_t> image(kImageBytes, 0x5A);
    const auto file = BuildDrawingFile(ConstImage(image.data(), kImageBytes), 12, mark, "PLAN");
    std::vector<uint8_t> read(kImageBytes);
    const ParsedDrawing parsed = ParseDrawingFile(file, Image(read.data(), kImageBytes));
    ASSERT_TRUE(parsed.ok()) << mark;
    EXPECT_EQ(parsed.scale.screen_width, 12);
    EXPECT_EQ(parsed.scale.unit_mark, mark);
  }
}

}  // namespace
}  // namespace kestrand::drawformat
