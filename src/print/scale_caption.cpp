/*
 * Builds the scale caption from the screen width divided by the printed width.
 */
#include "print/scale_caption.h"

#include <cstdio>

namespace kestrand {
namespace {

constexpr float kPrintedWidthInches = 10.25f;

}  // namespace

std::string ScaleCaptionValue(int16_t screen_width) {
  char buffer[16];
  // Width 16 gives 16 / 10.25 = 1.56, padded with two blanks to six characters.
  std::snprintf(buffer, sizeof buffer, "%6.2f", static_cast<double>(screen_width / kPrintedWidthInches));
  return buffer;
}

std::string ScaleCaption(int16_t screen_width, const std::string& unit_mark) {
  return "1 inch =" + ScaleCaptionValue(screen_width) + unit_mark;
}

}  // namespace kestrand
