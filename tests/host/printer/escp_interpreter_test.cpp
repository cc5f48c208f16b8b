// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/printer/escp_interpreter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "printer_fixtures.h"

namespace kestrand::host {
namespace {

using testing::Dot;
using testing::Dots;
using testing::Interpret;
using Bytes = std::vector<uint8_t>;

constexpr uint8_t ESC = 0x1B;
constexpr int32_t kInch = kUnitsPerInch;
constexpr int32_t kStart = kInch / 4;  // first line and left margin
constexpr PrinterModel k9 = PrinterModel::Pin9;
constexpr PrinterModel k24 = PrinterModel::Pin24;

// Strings commands together in the order given, so a case can set up the printer and have kOneDot
// mark where the head ended up.
Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// One dot from the top pin, wherever the head stands.
const Bytes kOneDot = {ESC, 'K', 1, 0, 0x80};

// One run of commands and the place, in page units from the top left corner, where a dot printed
// straight after it must land.
struct HeadCase {
  const char* what;
  PrinterModel model;
  Bytes before;
  int32_t x, y;
};

TEST(EscpInterpreter, PaperMotionPutsTheNextDotWhereThePrinterWould) {
  // The expected places multiply before they divide, so integer division does not round early: two
  // feeds of ESC 3 with 23 are 2 * 23 / 180 inch. In the ESC J case 'A' moves the head 1/10 inch,
  // 90/180 feeds half an inch at once, and the LF still adds the default 1/6.
  const HeadCase cases[] = {
      {"first line, a quarter inch in", k24, {}, kStart, kStart},
      {"default spacing 1/6", k24, {'\n'}, kStart, kStart + kInch / 6},
      {"ESC 3 on 24 pins is n/180", k24, {ESC, '3', 23, '\n', '\n'}, kStart, kStart + 2 * kInch * 23 / 180},
      {"ESC 3 on 9 pins is n/216", k9, {ESC, '3', 23, '\n', '\n'}, kStart, kStart + 2 * kInch * 23 / 216},
      {"ESC A on 24 pins is n/60", k24, {ESC, 'A', 10, '\n'}, kStart, kStart + kInch * 10 / 60},
      {"ESC A on 9 pins is n/72", k9, {ESC, 'A', 10, '\n'}, kStart, kStart + kInch * 10 / 72},
      {"ESC 2 is 1/6 again", k24, {ESC, '3', 23, ESC, '2', '\n'}, kStart, kStart + kInch / 6},
      {"ESC @ is 1/6 again", k9, {ESC, '3', 23, ESC, '@', '\n'}, kStart, kStart + kInch / 6},
      {"ESC 0 is 1/8", k9, {ESC, '0', '\n'}, kStart, kStart + kInch / 8},
      {"ESC 1 on 9 pins is 7/72", k9, {ESC, '1', '\n'}, kStart, kStart + kInch * 7 / 72},
      {"ESC + on 24 pins is n/360", k24, {ESC, '+', 45, '\n'}, kStart, kStart + kInch / 8},
      {"ESC J feeds now, keeps the head and the spacing", k24, {'A', ESC, 'J', 90, '\n'},
       kStart + kInch / 10, kStart + kInch / 2 + kInch / 6},
      {"ESC J on 9 pins is n/216", k9, {ESC, 'J', 108}, kStart, kStart + kInch / 2},
      {"text moves the head 1/10 inch a character", k24, {'A', 'b', 0xE9}, kStart + 3 * kInch / 10, kStart},
      {"CR brings the head back, LF does not", k24, {'A', 'B', '\n', '\r'}, kStart, kStart + kInch / 6},
      {"LF alone keeps the column", k24, {'A', '\n'}, kStart + kInch / 10, kStart + kInch / 6},
  };
  for (const HeadCase& c : cases) {
    const auto dots = Dots(Interpret(c.model, Join({c.before, kOneDot})));
    // Comparing the whole list also shows that the commands before the dot printed nothing of
    // their own.
    EXPECT_EQ(dots, (std::vector<Dot>{{0, c.x, c.y}})) << c.what;
  }
}

struct DensityCase {
  PrinterModel model;
  Bytes start;  // the command and its column count of 3
  // 1 for columns of 8 dots, 3 for columns of 24. It sets both how much data each column takes and
  // how many rows are expected.
  int bytes_per_column;
  int dpi;
  int32_t dot_pitch_y;
};

// Columns full, empty, full, then a one-dot command: where the head stands after data.
TEST(EscpInterpreter, EachDensityHasItsPitchAcrossAndDown) {
  // The step down depends on the model and on the column height: the 24-pin model spreads 8-dot
  // columns at 1/60 inch and sets 24-dot ones at 1/180.
  const int32_t pin9_rows = kInch / 72, pin24_8dot = kInch / 60, pin24_24dot = kInch / 180;
  const DensityCase cases[] = {
      {k9, {ESC, '*', 0, 3, 0}, 1, 60, pin9_rows},       {k9, {ESC, '*', 1, 3, 0}, 1, 120, pin9_rows},
      {k9, {ESC, '*', 3, 3, 0}, 1, 240, pin9_rows},      {k9, {ESC, '*', 4, 3, 0}, 1, 80, pin9_rows},
      {k9, {ESC, '*', 5, 3, 0}, 1, 72, pin9_rows},       {k9, {ESC, '*', 6, 3, 0}, 1, 90, pin9_rows},
      {k9, {ESC, '*', 7, 3, 0}, 1, 144, pin9_rows},      {k9, {ESC, 'K', 3, 0}, 1, 60, pin9_rows},
      {k9, {ESC, 'L', 3, 0}, 1, 120, pin9_rows},         {k9, {ESC, 'Z', 3, 0}, 1, 240, pin9_rows},
      {k24, {ESC, '*', 0, 3, 0}, 1, 60, pin24_8dot},     {k24, {ESC, '*', 6, 3, 0}, 1, 90, pin24_8dot},
      {k24, {ESC, '*', 3, 3, 0}, 1, 240, pin24_8dot},    {k24, {ESC, 'L', 3, 0}, 1, 120, pin24_8dot},
      {k24, {ESC, '*', 32, 3, 0}, 3, 60, pin24_24dot},   {k24, {ESC, '*', 33, 3, 0}, 3, 120, pin24_24dot},
      {k24, {ESC, '*', 38, 3, 0}, 3, 90, pin24_24dot},   {k24, {ESC, '*', 39, 3, 0}, 3, 180, pin24_24dot},
      {k24, {ESC, '*', 40, 3, 0}, 3, 360, pin24_24dot},
  };
  for (const DensityCase& c : cases) {
    Bytes stream = c.start;
    // Repeats the column's value once for each of its bytes, so a 24-dot column is three times
    // 0xFF or three times 0.
    for (int column : {0xFF, 0x00, 0xFF}) stream.insert(stream.end(), c.bytes_per_column, uint8_t(column));
    const auto dots = Dots(Interpret(c.model, Join({stream, kOneDot})));
    const int32_t pitch_x = kInch / c.dpi;
    std::vector<Dot> expected;
    // Column 1 is empty and prints nothing, but it still takes its width, so the second full
    // column stands two pitches from the start.
    for (int32_t column : {0, 2}) {
      for (int row = 0; row < 8 * c.bytes_per_column; ++row) {
        expected.push_back({0, kStart + column * pitch_x, kStart + row * c.dot_pitch_y});
      }
    }
    // The extra dot must land in column 3, just after the data: at 60 dots an inch that is 3/60
    // inch from the start.
    expected.push_back({0, kStart + 3 * pitch_x, kStart});
    auto sorted = dots;
    // The expected list is built column by column, so the dots are put in the same order, by x and
    // then y. The page can be left out because everything is on page 0.
    std::sort(sorted.begin(), sorted.end(), [](const Dot& a, const Dot& b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    // Names the failing case by the mode number after ESC *, or by the letter's code for commands
    // such as ESC K.
    EXPECT_EQ(sorted, expected) << "mode " << int(c.start[1] == '*' ? c.start[2] : c.start[1]) << " at " << c.dpi;
  }
}

TEST(EscpInterpreter, HighSpeedDoubleDensityDropsTheSecondOfNeighbouringDots) {
  for (const Bytes& start : {Bytes{ESC, '*', 2, 4, 0}, Bytes{ESC, 'Y', 4, 0}}) {
    // The first three columns fire the top pin: the first prints, the second is dropped as its
    // neighbour, and the third prints because the second did not. The fourth fires the next pin
    // down, where nothing stands beside it, so it prints too.
    const auto dots = Dots(Interpret(k24, Join({start, {0x80, 0x80, 0x80, 0x40}})));
    const int32_t pitch = kInch / 120;
    EXPECT_EQ(dots, (std::vector<Dot>{{0, kStart, kStart},
                                      {0, kStart + 2 * pitch, kStart},
                                      {0, kStart + 3 * pitch, kStart + kInch / 60}}));
  }
}

TEST(EscpInterpreter, DensitiesTheModelLacksAreSkippedWithTheirData) {
  // 24-dot data hold bytes that would be commands if they were read as such.
  EXPECT_EQ(Dots(Interpret(k9, Join({{ESC, '*', 39, 2, 0, 0xFF, '\n', 0x0C, 0xFF, 0xFF, 0xFF}, kOneDot}))),
            (std::vector<Dot>{{0, kStart, kStart}}));
  // Here the columns have one byte each, so 2 bytes are skipped, the first of which would
  // otherwise be a form feed.
  EXPECT_EQ(Dots(Interpret(k24, Join({{ESC, '*', 5, 2, 0, 0x0C, 0xFF}, kOneDot}))),
            (std::vector<Dot>{{0, kStart, kStart}}));
}

TEST(EscpInterpreter, UnknownSequencesAreSkippedByTheirLength) {
  // Many parameters are line feeds, form feeds or ESC, so a length that is one off moves the paper
  // or swallows the dot command. Some lengths are in the data: ESC ( carries a two-byte count, 3 +
  // 0 * 256, ESC D runs to a zero, and ESC ^ has 2 columns of 2 bytes.
  const Bytes sequences[] = {
      {ESC, 'E'},
      {ESC, 'x', '\n'},
      {ESC, '!', 0x0C},
      {ESC, '$', '\n', 0x0C},
      {ESC, '?', 'K', 3},
      {ESC, 'C', 66},
      {ESC, 'C', 0, 11},
      {ESC, 'D', 8, 16, '\n', 0},
      {ESC, 'B', 0x0C, 0},
      {ESC, 'b', 0, '\n', 0x0C, 0},
      {ESC, '(', 'U', 3, 0, '\n', 0x0C, ESC},
      {ESC, '(', 'G', 0, 0},
      {ESC, '^', 0, 2, 0, '\n', ESC, 0x0C, '\r'},
      {ESC, '~'},
      {0x07, 0x08, 0x09, 0x0B, 0x0E, 0x0F, 0x12, 0x14, 0x18, 0x7F},
  };
  for (PrinterModel model : {k9, k24}) {
    for (const Bytes& sequence : sequences) {
      const auto dots = Dots(Interpret(model, Join({sequence, kOneDot})));
      // The dot must be at the very start, so a skipped sequence may not move the head either.
      // Each entry has at least two bytes, which the label relies on.
      EXPECT_EQ(dots, (std::vector<Dot>{{0, kStart, kStart}})) << "sequence " << int(sequence[1]);
    }
  }
}

TEST(EscpInterpreter, PaperRunsOnAcrossThePerforationAndFormFeedGoesToTheNextPage) {
  // Seven feeds of 255/180 and one of 144/180: the head stands 6/180 above the perforation.
  Bytes stream;
  // The feed length is a single byte, so 255 is the most one command can move the paper.
  for (int i = 0; i < 7; ++i) stream.insert(stream.end(), {ESC, 'J', 255});
  stream.insert(stream.end(), {ESC, 'J', 144, ESC, '*', 39, 1, 0, 0xFF, 0xFF, 0xFF});
  // 'A' moves the head off the margin first; otherwise the last dot could not show that the form
  // feed brings it back.
  stream.insert(stream.end(), {'A', 0x0C});
  stream.insert(stream.end(), kOneDot.begin(), kOneDot.end());
  const auto pages = Interpret(k24, stream);
  ASSERT_EQ(pages.size(), 2u);
  const auto dots = Dots(pages);
  // One column of 24 dots and the single dot after the form feed.
  ASSERT_EQ(dots.size(), 25u);
  // In units of 1/180 inch the head starts at 45 and is fed 1785 + 144, which puts it at 1974, 6
  // short of the page's end.
  EXPECT_EQ(dots.front(), (Dot{0, kStart, kPageLength - 6 * kInch / 180}));
  EXPECT_EQ(dots[5], (Dot{0, kStart, kPageLength - kInch / 180}));
  // The first six dots fit on page 0 and the seventh opens page 1 at its very top. The last of the
  // column is therefore in row 23 - 6 = 17.
  EXPECT_EQ(dots[6], (Dot{1, kStart, 0}));
  EXPECT_EQ(dots[23], (Dot{1, kStart, 17 * kInch / 180}));
  // The head itself was still above the perforation.
  EXPECT_EQ(dots.back(), (Dot{1, kStart, kStart})) << "form feed: the first line of the next page, head at the margin";
}

TEST(EscpInterpreter, EachJobStartsOnAFreshSheetAndKeepsTheSettings) {
  EscpInterpreter printer(k24);
  // ESC 3 with 36 sets the spacing to 36/180, a fifth of an inch. The two form feeds after it
  // leave nothing printed behind, so they must not add sheets.
  for (uint8_t byte : Bytes{ESC, '3', 36, '\n', 0x0C, 0x0C}) printer.feed(byte);
  EXPECT_EQ(printer.take_pages().size(), 1u) << "a job that printed nothing is one blank page";
  for (uint8_t byte : Join({{'\n'}, kOneDot})) printer.feed(byte);
  // The line feed moves by the fifth of an inch from the earlier job, but from the top of a new
  // sheet: the settings stay and the position starts over.
  EXPECT_EQ(Dots(printer.take_pages()), (std::vector<Dot>{{0, kStart, kStart + kInch / 5}}));
}

TEST(EscpInterpreter, GraphicsPastTheRightMarginAreDroppedAndARowIsOneRun) {
  // 60 dots an inch: column 480 is exactly eight inches from the margin, the last to print.
  Bytes stream = {ESC, 'K', 0xE2, 1};  // 482 columns
  // The data must match the count, 0xE2 + 1 * 256 = 226 + 256 = 482, or the interpreter would go
  // on waiting for columns.
  stream.insert(stream.end(), 482, 0x80);
  const auto pages = Interpret(k9, stream);
  // Neighbouring dots of a row are kept as one run with a start, a pitch and a count, not as
  // hundreds of single dots.
  ASSERT_EQ(pages[0].runs.size(), 1u);
  // Columns 0 to 480 print, which makes 481; column 481 lies past the margin and is dropped.
  EXPECT_EQ(pages[0].runs[0].count, 481);
  // The last dot is 480 pitches of 1/60 inch from the first, exactly eight inches, so a dot on the
  // margin itself still counts as inside.
  EXPECT_EQ(pages[0].runs[0].x + 480 * pages[0].runs[0].pitch, kStart + 8 * kInch);
}

}  // namespace
}  // namespace kestrand::host
