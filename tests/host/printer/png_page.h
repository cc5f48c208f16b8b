// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A grey PNG page read back with libpng, for measuring what the virtual printer made.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace kestrand::host::testing {

// Reads a grey PNG into one packed byte array, row after row, so that a test can ask for single
// pixels, the page's size and its recorded resolution. Size and resolution are filled in before
// the format is checked, but pixels only for 8-bit grey, so at() needs a read that returned true
// and coordinates inside the page.
struct PngPage {
  int width = 0;
  int height = 0;
  png_uint_32 per_metre_x = 0, per_metre_y = 0;
  int unit = -1;
  std::vector<uint8_t> grey;  // 0 black ... 255 white
  uint8_t at(int x, int y) const { return grey[size_t(y) * width + x]; }
};

inline bool ReadPngPage(const std::filesystem::path& path, PngPage& page) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports a read error by jumping back here, so this must be set before the first read
  // call.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(in);
    return false;
  }
  png_init_io(png, in);
  png_read_info(png, info);
  page.width = static_cast<int>(png_get_image_width(png, info));
  page.height = static_cast<int>(png_get_image_height(png, info));
  png_get_pHYs(png, info, &page.per_metre_x, &page.per_metre_y, &page.unit);
  const bool grey8 = png_get_color_type(png, info) == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) == 8;
  if (grey8) {
    page.grey.resize(size_t(page.width) * page.height);
    for (int y = 0; y < page.height; ++y) png_read_row(png, &page.grey[size_t(y) * page.width], nullptr);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(in);
  return grey8;
}

}  // namespace kestrand::host::testing
