/*
 * Checks the number and the layout of the printed scale caption for several drawing widths.
 */
#include "print/scale_caption.h"

#include <gtest/gtest.h>

namespace kestrand {
namespace {

TEST(ScaleCaption, TheValueIsSixCharactersRoundedToTwoDecimals) {
  struct Case {
    int16_t width;
    const char* value;
  };
  // These values fit width / 10.25: 103 gives 10.0488, so " 10.05", padded to six.
  const Case cases[] = {{100, "  9.76"}, {999, " 97.46"}, {2, "  0.20"}, {41, "  4.00"}, {103, " 10.05"}};
  for (const Case& c : cases) EXPECT_EQ(ScaleCaptionValue(c.width), c.value) << c.width;
}

TEST(ScaleCaption, EndsInTheUnitMark) {
  EXPECT_EQ(ScaleCaption(100, "'"), "1 inch =  9.76'");
  EXPECT_EQ(ScaleCaption(100, "'").size(), 15u);
  EXPECT_EQ(ScaleCaption(16, "\""), "1 inch =  1.56\"");
}

}  // namespace
}  // namespace kestrand
