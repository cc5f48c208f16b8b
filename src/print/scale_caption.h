#pragma once
#include <cstdint>
#include <string>

namespace kestrand {

// ScreenWidth / 10.25 in the picture "###.##": six characters, right-aligned, two
// decimals: the printout is 10.25 inches for the width of the screen.
std::string ScaleCaptionValue(int16_t screen_width);

// "1 inch =", the value and the unit mark: the caption that every printout carries.
std::string ScaleCaption(int16_t screen_width, const std::string& unit_mark);

}  // namespace kestrand
