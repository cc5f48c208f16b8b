// SPDX-License-Identifier: GPL-3.0-or-later
// Reads back the palette PNGs the program's screenshots are: size, pixels per metre,
// palette and one palette index a pixel.
#pragma once
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace kestrand::testing {

struct Png {
  png_uint_32 width = 0, height = 0;
  png_uint_32 ppu_x = 0, ppu_y = 0;
  std::vector<png_color> palette;
  std::vector<uint8_t> indices;  // one palette index a pixel, row after row

  // The colour of a pixel, as red << 16 | green << 8 | blue.
  uint32_t rgb(png_uint_32 x, png_uint_32 y) const {
    const png_color& c = palette.at(indices.at(size_t(y) * width + x));
    return uint32_t(c.red) << 16 | uint32_t(c.green) << 8 | c.blue;
  }
};

namespace png_detail {
// libpng reports errors by longjmp, so the file is opened and closed by the caller.
inline bool Decode(std::FILE* in, Png& result) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, in);
  png_read_info(png, info);
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_packing(png);  // 4-bit indices to one byte each
  result.width = png_get_image_width(png, info);
  result.height = png_get_image_height(png, info);
  int unit = 0;
  png_get_pHYs(png, info, &result.ppu_x, &result.ppu_y, &unit);
  png_colorp colours = nullptr;
  int count = 0;
  png_get_PLTE(png, info, &colours, &count);
  result.palette.assign(colours, colours + count);
  result.indices.resize(size_t(result.width) * result.height);
  for (png_uint_32 y = 0; y < result.height; ++y) png_read_row(png, &result.indices[size_t(y) * result.width], nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}
}  // namespace png_detail

// An empty Png (width 0) when the file is missing, damaged or not a palette image.
inline Png ReadPng(const std::filesystem::path& file) {
  Png result;
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) return result;
  if (!png_detail::Decode(in, result)) result = Png{};
  std::fclose(in);
  return result;
}

}  // namespace kestrand::testing
