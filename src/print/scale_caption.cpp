#include "print/scale_caption.h"

#include <cstdio>

namespace kestrand {
namespace {

constexpr float kPrintedWidthInches = 10.25f;

}  // namespace

std::string ScaleCaptionValue(int16_t ScreenWidth) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%6.2f", static_cast<double>(ScreenWidth / kPrintedWidthInches));
  return buffer;
}

std::string ScaleCaption(int16_t ScreenWidth, const std::string& UnitMark) {
  return "1 inch =" + ScaleCaptionValue(ScreenWidth) + UnitMark;
}

}  // namespace kestrand
