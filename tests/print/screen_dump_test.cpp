// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/screen_dump.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kestrand {
namespace {

using machine::kBytesPerRow;
using machine::kPlaneBytes;
using machine::kScreenHeightPx;
using machine::kScreenWidthPx;
using Plane = std::array<uint8_t, kPlaneBytes>;
using Bytes = std::vector<uint8_t>;

// Collects a whole dump and checks that it reports success, which it must when no byte is refused.
Bytes Dump(const Plane& plane, const PrinterCodes& codes, PrintQuality quality) {
  Bytes out;
  EXPECT_TRUE(SendScreenDump(plane, codes, quality, [&out](uint8_t b) {
    out.push_back(b);
    return true;
  }));
  return out;
}

// Bit 7 of a byte is its leftmost pixel, and y counts down from the top of the screen.
bool Ink(const Plane& plane, int x, int y) { return (plane[y * kBytesPerRow + x / 8] >> (7 - x % 8)) & 1; }
void SetInk(Plane& plane, int x, int y) { plane[y * kBytesPerRow + x / 8] |= uint8_t(0x80 >> (x % 8)); }

// A frame, a diagonal and a patch of varied bytes: every bit position and many byte values.
Plane SmallDrawing() {
  Plane plane{};
  // Row 335 is the last one above text row 25, so the frame encloses the drawing area and not the
  // whole screen.
  for (int x = 0; x < kScreenWidthPx; ++x) SetInk(plane, x, 0), SetInk(plane, x, 335);
  for (int y = 0; y <= 335; ++y) SetInk(plane, 0, y), SetInk(plane, 639, y);
  for (int i = 0; i < 300; ++i) SetInk(plane, 20 + 2 * i, 10 + i);
  uint32_t seed = 12345;
  // A fixed seed gives the same patch at every run. The bytes are assigned, not merged, so in rows
  // 100 to 119 they replace the frame and the diagonal.
  for (int i = 100 * kBytesPerRow; i < 120 * kBytesPerRow; ++i) {
    seed = seed * 1103515245u + 12345u;
    const uint8_t v = uint8_t(seed >> 16);
    plane[i] = v == 13 ? 0 : v;  // 13 has a rule of its own
  }
  return plane;
}

// A reading position in the printed bytes. It holds a reference, so the bytes must outlive it.
struct Paper {
  size_t at = 0;
  const Bytes& bytes;
  bool take(const std::string& expected) {
    const Bytes want(expected.begin(), expected.end());
    // The length is checked first, so a stream that is too short gives false and is not read past
    // its end.
    const bool same = at + want.size() <= bytes.size() &&
                      Bytes(bytes.begin() + at, bytes.begin() + at + want.size()) == want;
    // The position moves on even after a mismatch, so callers have to stop at the first false.
    at += want.size();
    return same;
  }
};

// Reads the printout back the way the paper shows it: pass k holds screen pixels x = 8k to
// 8k + 7 from top to bottom, its columns the screen rows from the bottom up, each screen
// pixel 1 dot by 2 columns (draft) or 3 dots by 4 columns (presentation).
void ExpectPaperShowsThePlane(const Bytes& stream, const Plane& plane, const PrinterCodes& codes,
                              PrintQuality quality) {
  const bool draft = quality == PrintQuality::Draft;
  const int columns_per_row = draft ? 2 : 4;
  const int bytes_per_column = draft ? 1 : 3;
  const int dots_per_pixel = draft ? 1 : 3;
  Paper paper{0, stream};
  ASSERT_TRUE(paper.take(codes.SpacingCodes));
  for (int k = 0; k < kBytesPerRow; ++k) {
    ASSERT_TRUE(paper.take(draft ? codes.Pin9Codes : codes.Pin24Codes.text())) << "pass " << k;
    const int columns = kScreenHeightPx * columns_per_row;
    // Checked before the loops, which index the stream directly.
    ASSERT_LE(paper.at + size_t(columns * bytes_per_column), stream.size());
    for (int c = 0; c < columns; ++c) {
      for (int dot = 0; dot < 8 * dots_per_pixel; ++dot) {
        // In presentation, pass 1, column 5, dot 10 is read from byte 5 * 3 + 1 = 16 of the pass,
        // bit 5. It must match the pixel at x = 8 + 10 / 3 = 11 and y = 349 - 5 / 4 = 348.
        const uint8_t byte = stream[paper.at + c * bytes_per_column + dot / 8];
        const bool printed = (byte >> (7 - dot % 8)) & 1;
        const int x = 8 * k + dot / dots_per_pixel;
        const int y = kScreenHeightPx - 1 - c / columns_per_row;
        ASSERT_EQ(printed, Ink(plane, x, y)) << "pass " << k << " column " << c << " dot " << dot;
      }
    }
    paper.at += columns * bytes_per_column;
    ASSERT_TRUE(paper.take("\r\n")) << "pass " << k;
  }
  // One more line end closes the job, and nothing may follow it.
  ASSERT_TRUE(paper.take("\r\n"));
  EXPECT_EQ(paper.at, stream.size());
}

TEST(ScreenDump, EveryDotOnPaperIsThePlanePixelTurnedAQuarterTurn) {
  const Plane plane = SmallDrawing();
  // Spacing codes of another length and other graphics codes show that the dump sends what it is
  // given. The trace prints that length, 3 or 5, which tells the two sets apart.
  const PrinterCodes mine{"\x1B\x40\x1B\x33\x17", "\x1B\x4C\xBC\x02\r\n\0",
                           Pin24Setting::FromText("\x1B\x2A\x27\x78\x05\x1A")};
  for (const PrinterCodes& codes : {DefaultPrinterCodes(), mine}) {
    SCOPED_TRACE(codes.SpacingCodes.size());
    ExpectPaperShowsThePlane(Dump(plane, codes, PrintQuality::Draft), plane, codes, PrintQuality::Draft);
    ExpectPaperShowsThePlane(Dump(plane, codes, PrintQuality::Presentation), plane, codes,
                             PrintQuality::Presentation);
  }
}

// Draft is 3 spacing bytes, 80 passes of 5 code bytes, 700 image bytes and a line end of 2, and a
// last line end: 3 + 80 * 707 + 2 = 56,565. Presentation has 350 * 4 * 3 = 4,200 image bytes in a
// pass: 3 + 80 * 4,207 + 2 = 336,565.
TEST(ScreenDump, WithTheDefaultCodesAPrintHasItsFixedLength) {
  const Plane empty{};
  EXPECT_EQ(Dump(empty, DefaultPrinterCodes(), PrintQuality::Draft).size(), 56'565u);
  EXPECT_EQ(Dump(empty, DefaultPrinterCodes(), PrintQuality::Presentation).size(), 336'565u);
}

TEST(ScreenDump, TheCornersLandWhereThePaperStartsAndEnds) {
  Plane plane{};
  SetInk(plane, 0, kScreenHeightPx - 1);  // bottom left: first column of the first pass, top dot
  SetInk(plane, kScreenWidthPx - 1, 0);   // top right: last column of the last pass, bottom dot
  const Bytes draft = Dump(plane, DefaultPrinterCodes(), PrintQuality::Draft);
  // Three spacing bytes and five graphics bytes come first. The corner pixel then fills two
  // columns with its top dot.
  EXPECT_EQ(Bytes(draft.begin(), draft.begin() + 10), (Bytes{27, 51, 23, 27, 42, 6, 188, 2, 0x80, 0x80}));
  EXPECT_EQ(Bytes(draft.end() - 6, draft.end()), (Bytes{0x01, 0x01, 13, 10, 13, 10}));
  const Bytes fine = Dump(plane, DefaultPrinterCodes(), PrintQuality::Presentation);
  // The same pixel in presentation: the top three pins, in four columns.
  EXPECT_EQ(Bytes(fine.begin() + 8, fine.begin() + 20),
            (Bytes{0xE0, 0, 0, 0xE0, 0, 0, 0xE0, 0, 0, 0xE0, 0, 0}));
  EXPECT_EQ(Bytes(fine.end() - 7, fine.end()), (Bytes{0, 0, 0x07, 13, 10, 13, 10}));
}

// 13 is also the carriage return. Draft sends plane bytes as they are, so there the value is
// changed to 12, which drops the rightmost of its three pixels. An expanded byte cannot be 13,
// since its pins fire in groups of three, so presentation keeps all the dots.
TEST(ScreenDump, APlaneByteOf13GoesOutAs12InDraftOnly) {
  Plane plane{};
  plane[(kScreenHeightPx - 1) * kBytesPerRow] = 13;  // the first image byte of the first pass
  const Bytes draft = Dump(plane, DefaultPrinterCodes(), PrintQuality::Draft);
  EXPECT_EQ(Bytes(draft.begin() + 8, draft.begin() + 11), (Bytes{12, 12, 0}));
  const Bytes fine = Dump(plane, DefaultPrinterCodes(), PrintQuality::Presentation);
  // 13 has bits 3, 2 and 0 set: pins 12 to 17 and 21 to 23, thus 00h, 0Fh, C7h.
  EXPECT_EQ(Bytes(fine.begin() + 8, fine.begin() + 21),
            (Bytes{0x00, 0x0F, 0xC7, 0x00, 0x0F, 0xC7, 0x00, 0x0F, 0xC7, 0x00, 0x0F, 0xC7, 0}));
}

// The refusals fall on the first byte, the last spacing byte, the first graphics code, the last
// image byte of the first pass, somewhere in the middle, and the last byte of the job.
TEST(ScreenDump, StopsAtTheFirstByteThePrinterRefuses) {
  const Plane plane = SmallDrawing();
  for (const size_t failing :
       {size_t{0}, size_t{2}, size_t{3}, size_t{707}, size_t{40'000}, size_t{56'564}}) {
    size_t offered = 0;
    const bool done = SendScreenDump(plane, DefaultPrinterCodes(), PrintQuality::Draft,
                                     [&](uint8_t) { return offered++ != failing; });
    EXPECT_FALSE(done) << failing;
    // The refused byte is the last one offered: it is neither tried again nor followed by another.
    EXPECT_EQ(offered, failing + 1);
  }
}

TEST(ScreenDump, TheQualityAnswerTakesDOrPInEitherCase) {
  EXPECT_EQ(QualityFromKey("D"), PrintQuality::Draft);
  EXPECT_EQ(QualityFromKey("d"), PrintQuality::Draft);
  EXPECT_EQ(QualityFromKey("P"), PrintQuality::Presentation);
  EXPECT_EQ(QualityFromKey("p"), PrintQuality::Presentation);
  // The last string needs its length given, as a plain literal would end at the zero and repeat
  // the empty case. No answer gives nullopt, not a default quality.
  for (const std::string& other :
       std::initializer_list<std::string>{"", "\x1B", "\r", "Q", std::string("\0\x20", 2)}) {
    EXPECT_EQ(QualityFromKey(other), std::nullopt);
  }
}

}  // namespace
}  // namespace kestrand
