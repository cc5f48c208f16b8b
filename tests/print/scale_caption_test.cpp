// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/scale_caption.h"

#include <gtest/gtest.h>

namespace kestrand {
namespace {

// The expected values are the drawing's width divided by 10.25: 100 gives 9.756, shown as 9.76 and
// padded on the left to six characters.
TEST(ScaleCaption, TheValueIsSixCharactersRoundedToTwoDecimals) {
  struct Case {
    int16_t width;
    const char* value;
  };
  const Case cases[] = {{100, "  9.76"}, {999, " 97.46"}, {2, "  0.20"}, {41, "  4.00"}, {103, " 10.05"}};
  for (const Case& c : cases) EXPECT_EQ(ScaleCaptionValue(c.width), c.value) << c.width;
}

TEST(ScaleCaption, EndsInTheUnitMark) {
  EXPECT_EQ(ScaleCaption(100, "'"), "1 inch =  9.76'");
  // Eight characters of text, six of value and one of unit mark.
  EXPECT_EQ(ScaleCaption(100, "'").size(), 15u);
  EXPECT_EQ(ScaleCaption(16, "\""), "1 inch =  1.56\"");
}

TEST(ScaleCaption, AMetricDrawingGivesACentimetreOfPaperAndTheRatio) {
  struct Case {
    int16_t width;
    Unit unit;
    const char* caption;
  };
  // A centimetre of paper stands for the width divided by 10.25 times 2.54: 5 m gives 0.19205 m.
  // The ratio compares like units, so metres are multiplied by 100 first: 19.2 becomes 1:19. Below
  // 1 it is inverted: 2 cm gives 0.0768, and 1 / 0.0768 is about 13.
  const Case cases[] = {
      {5, Unit::Metres, "1 cm =  0.19m (1:19)"},  // 0.19205 m a centimetre
      {16, Unit::Metres, "1 cm =  0.61m (1:61)"},
      {999, Unit::Metres, "1 cm = 38.37m (1:3837)"},
      {2, Unit::Metres, "1 cm =  0.08m (1:8)"},
      {80, Unit::Centimetres, "1 cm =  3.07cm (1:3)"},
      {999, Unit::Centimetres, "1 cm = 38.37cm (1:38)"},
      // Printed larger than life, the ratio turns round.
      {2, Unit::Centimetres, "1 cm =  0.08cm (13:1)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ScaleCaptionOf(c.width, c.unit), c.caption) << c.width;
  // The inch caption stays as it was.
  EXPECT_EQ(ScaleCaptionOf(100, Unit::Feet), "1 inch =  9.76'");
  EXPECT_EQ(ScaleCaptionOf(16, Unit::Inches), "1 inch =  1.56\"");
}

}  // namespace
}  // namespace kestrand
