// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing files for the converter's tests: a small folder of them, one damaged.
#pragma once
#include <string>
#include <vector>

#include "drawformat/file_layout.h"
#include "drawformat/image_block.h"
#include "support/temp_folder.h"

namespace kestrand::testing {

// A drawing with a frame and a diagonal, so that every part of the picture shows.
inline std::string SampleDrawing(int16_t width = 24, char mark = '\'', const std::string& name = "PLAN") {
  std::vector<uint8_t> image(drawformat::kImageBytes);
  const auto set = [&](int x, int y) { image[size_t(y) * 80 + x / 8] |= uint8_t(0x80 >> (x % 8)); };
  for (int x = 40; x < 600; ++x) set(x, 20), set(x, 300);
  for (int y = 20; y <= 300; ++y) set(40, y), set(599, y), set(40 + (y - 20) * 2, y);
  const auto file = drawformat::BuildDrawingFile(drawformat::ConstImage(image.data(), image.size()), width, mark, name);
  return {file.begin(), file.end()};
}

// PLAN.KTR and WALL.KTR, drawings, and BAD.KTR, a damaged one.
inline void WriteSampleFolder(const TempFolder& folder) {
  folder.write("PLAN.KTR", SampleDrawing());
  folder.write("WALL.KTR", SampleDrawing(120, '"', "WALL"));
  folder.write("BAD.KTR", "KT2\x10\x00 not much of a drawing");
}

}  // namespace kestrand::testing
