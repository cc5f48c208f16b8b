// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestrand::host {

// A grey picture, one byte a pixel, 0 black to 255 white.
struct GreyPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

// The drawing of a drawing file's bytes, dark on white like paper, in the 4:3 of the
// screen it was drawn on and at most size pixels wide and high; nothing for a file that
// is no drawing.
std::optional<GreyPicture> DrawingThumbnail(const std::vector<uint8_t>& file, int size);

// Reads the drawing and writes its thumbnail as a PNG through a temporary file; empty
// when done, else why not.
std::string WriteThumbnail(const std::filesystem::path& drawing, const std::filesystem::path& png, int size);

}  // namespace kestrand::host
