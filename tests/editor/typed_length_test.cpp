// SPDX-License-Identifier: GPL-3.0-or-later
// The typed move's lengths and entries read as plain functions, in the four kinds of drawing.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "editor/typed_length.h"
#include "editor/typed_move.h"

namespace kestrand {
namespace {

// The scales as the drawing area sets them up: logical inches in feet and inch drawings,
// centimetres in a metre drawing, millimetres in a centimetre drawing.
constexpr Scale kFeet{16, 0, Unit::Feet, 12, 1};
// The last two numbers are the whole step and the fine step in logical units: here one inch and an
// eighth of an inch.
constexpr Scale kInches{24, 0, Unit::Inches, 1, 0.125f};
// One metre is 100 logical centimetres and the fine step is 10 of them.
constexpr Scale kMetres{5, 0, Unit::Metres, 100, 10};
constexpr Scale kCentimetres{80, 0, Unit::Centimetres, 10, 1};

// A number without a mark is in the drawing's own unit, so 12.5 is 150 inches in a feet drawing,
// 12.5 inches, 1250 cm or 125 mm. A number with a mark or unit is the same real length everywhere:
// 12'6 is 150 inches, 381 cm or 3810 mm. A comma works as a decimal point, and a number after the
// feet mark is inches.
TEST(ParseLength, EveryFormInEveryDrawingInItsLogicalUnit) {
  struct Case {
    const char* text;
    double feet, inches, metres, centimetres;
  };
  // Converts inches for the metre column. The centimetre drawing counts in millimetres, so its
  // column carries ten times as much: 150 and 1500 times this for the same entry.
  constexpr double kInch = 2.54;  // centimetres
  const Case cases[] = {
      {"12.5", 150, 12.5, 1250, 125},
      {"3,65", 43.8, 3.65, 365, 36.5},
      {".5", 6, .5, 50, 5},
      {"12'6", 150, 150, 150 * kInch, 1500 * kInch},
      {"12'6\"", 150, 150, 150 * kInch, 1500 * kInch},
      {"12' 6\"", 150, 150, 150 * kInch, 1500 * kInch},
      {"12'-6\"", 150, 150, 150 * kInch, 1500 * kInch},
      {"12'6.5", 150.5, 150.5, 150.5 * kInch, 1505 * kInch},
      {"12'", 144, 144, 144 * kInch, 1440 * kInch},
      {"150\"", 150, 150, 150 * kInch, 1500 * kInch},
      {"0'10,5\"", 10.5, 10.5, 10.5 * kInch, 105 * kInch},
      {"12'6 1/2\"", 150.5, 150.5, 150.5 * kInch, 1505 * kInch},
      {"12'-6 1/2\"", 150.5, 150.5, 150.5 * kInch, 1505 * kInch},
      {"3/4\"", .75, .75, .75 * kInch, 7.5 * kInch},
      {"12 1/2", 150, 12.5, 1250, 125},
      {"3.65m", 365 / kInch, 365 / kInch, 365, 3650},
      {"3,65 M", 365 / kInch, 365 / kInch, 365, 3650},
      {"365cm", 365 / kInch, 365 / kInch, 365, 3650},
      {"3650mm", 365 / kInch, 365 / kInch, 365, 3650},
      {"  2 m ", 200 / kInch, 200 / kInch, 200, 2000},
      {"-2'", -24, -24, -24 * kInch, -240 * kInch},
      {"0", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // The pen is kept in single precision: that is where the lengths must agree.
    const auto expect = [&](const Scale& scale, double expected) {
      const std::optional<double> length = ParseLength(c.text, scale);
      // Inside the lambda a failed ASSERT leaves only the lambda, so the other drawings are still
      // tried. It also keeps the next line from reading an empty optional.
      ASSERT_TRUE(length) << c.text;
      EXPECT_EQ(float(*length), float(expected)) << c.text << " in a drawing of unit " << int(scale.unit);
    };
    expect(kFeet, c.feet);
    expect(kInches, c.inches);
    expect(kMetres, c.metres);
    expect(kCentimetres, c.centimetres);
  }
}

// Many of these are one character away from a valid entry: 12 6 lacks the feet mark, 12'6"" has
// one mark too many. Forms that a general number reader would take, such as 1e3, inf and +5, are
// refused, as are a zero denominator and fractions with decimals in any part.
TEST(ParseLength, RefusesWhatIsNotALength) {
  for (const char* text : {"", "  ", "abc", "12'6x", "12 6", "1.2.3", "m", "'6", "\"", "3.65 km", "12'6\"\"",
                           "12\"6", ".", ",", "1e3", "inf", "+5", "--5", "5-", "12''", "12'6'", "3m5",
                           "1/0\"", "6 1/\"", "1/2/3", "6 1/2.5\"", "6.5 1/2\"", "1.5/2", "/2", "6 /2"}) {
    EXPECT_FALSE(ParseLength(text, kFeet)) << "\"" << text << "\"";
  }
}

// An entry ended by Enter must have an angle, and one ended by an arrow must not. The length is
// judged first: an empty entry with Enter is NotALength, not NoAngle. An angle may be signed, may
// use a comma and is handed back as typed, so 400 stays 400.
TEST(ReadMoveEntry, TheEndingKeyDecidesWhetherAnAngleBelongs) {
  using enum MoveEntryFault;
  // With a fault the length must come back as 0 and the angle empty, so nothing half read reaches
  // the caller.
  struct Case {
    const char* text;
    bool enter;
    MoveEntryFault fault;
    double length;
    std::optional<double> angle;
  };
  // The limit itself is allowed: 1600' is 19200 inches and passes, half an inch more is TooLong.
  // 488 m is about 19213 inches, just over.
  const Case cases[] = {
      {"12'6", false, None, 150, {}},
      {"12'6<45", true, None, 150, 45},
      {" 12'6 < -30,5 ", true, None, 150, -30.5},
      {"2m<+400", true, None, 200 / 2.54, 400},
      {"0", false, None, 0, {}},
      {"12'6", true, NoAngle, 0, {}},
      {"12'6<45", false, AngleAfterArrow, 0, {}},
      {"12'6<abc", true, NotAnAngle, 0, {}},
      {"12'6<", true, NotAnAngle, 0, {}},
      {"12'6<45<3", true, NotAnAngle, 0, {}},
      {"12'6<45deg", true, NotAnAngle, 0, {}},
      {"abc", false, NotALength, 0, {}},
      {"", false, NotALength, 0, {}},
      {"", true, NotALength, 0, {}},
      {"<45", true, NotALength, 0, {}},
      {"-3", false, Negative, 0, {}},
      {"-3<90", true, Negative, 0, {}},
      // 100 widths of a 16-foot drawing are 1600 feet.
      {"1600'", false, None, 19200, {}},
      {"1600'0.5", false, TooLong, 0, {}},
      {"488m", false, TooLong, 0, {}},
  };
  for (const Case& c : cases) {
    const MoveEntry entry = ReadMoveEntry(c.text, kFeet, c.enter);
    EXPECT_EQ(entry.fault, c.fault) << c.text;
    EXPECT_EQ(float(entry.length), float(c.length)) << c.text;
    EXPECT_EQ(entry.angle, c.angle) << c.text;
  }
}

// Screen y grows downwards, so counter-clockwise from the right means that 90 degrees is a
// negative dy. Whole turns drop out: 450 acts as 90 and -720 as 0. At 30 degrees a length of 10
// gives 8.66 across and 5 up.
TEST(MoveCursorAtAngle, CountsCounterClockwiseFromTheRightAndKeepsQuarterTurnsExact) {
  struct Case {
    double degrees;
    float dx, dy;
  };
  const Case cases[] = {
      {0, 10, 0},      {90, 0, -10},     {180, -10, 0},   {270, 0, 10},    {-90, 0, 10},
      {360, 10, 0},    {-720, 10, 0},    {450, 0, -10},   {30, 8.660254f, -5}, {-30, 8.660254f, 5},
      {135, -7.071068f, -7.071068f},     {1e-300, 10, 0},
  };
  for (const Case& c : cases) {
    Pen pen;
    MoveCursorAtAngle(pen, 10, c.degrees);
    EXPECT_FLOAT_EQ(pen.CursorX, c.dx) << c.degrees;
    EXPECT_FLOAT_EQ(pen.CursorY, c.dy) << c.degrees;
    // A move along an axis leaves the other coordinate exactly as it was, so G then
    // rounds it as before.
    if (c.dx == 0) {
      // The exact comparison matters: a plain cosine of 90 degrees in double precision is about
      // 6e-17 and not 0, and such a remainder must not reach the pen.
      EXPECT_EQ(pen.CursorX, 0) << c.degrees;
    }
    if (c.dy == 0) {
      EXPECT_EQ(pen.CursorY, 0) << c.degrees;
    }
  }
}

}  // namespace
}  // namespace kestrand
