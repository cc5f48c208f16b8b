// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/png_encoder.h"

#include <cmath>

#include "base/whole_file.h"

namespace kestrand::base {

namespace {

constexpr double kMetresPerInch = 0.0254;

struct GreyImage {
  int fd, width, height;
  std::optional<int> dpi;
  const std::function<const uint8_t*(int y)>* row_at;
};

void WriteToDescriptor(png_structp png, png_bytep data, png_size_t length) {
  if (!base::WriteAll(*static_cast<int*>(png_get_io_ptr(png)), data, length)) png_error(png, "write failed");
}

// Every byte is already with the system once written; libpng's default would fflush a FILE.
void NothingToFlush(png_structp) {}

void WriteGrey(png_structp png, png_infop info, void* context) {
  GreyImage& image = *static_cast<GreyImage*>(context);
  png_set_write_fn(png, &image.fd, WriteToDescriptor, NothingToFlush);
  png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8, PNG_COLOR_TYPE_GRAY,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (image.dpi) {
    const auto per_metre = static_cast<png_uint_32>(std::lround(*image.dpi / kMetresPerInch));
    png_set_pHYs(png, info, per_metre, per_metre, PNG_RESOLUTION_METER);
  }
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) png_write_row(png, const_cast<png_bytep>((*image.row_at)(y)));
  png_write_end(png, nullptr);
}

}  // namespace

// The jump point alone: no local here changes after setjmp, which the optimiser needs
// (locals changed after it are undefined after the jump, and gcc -O3 fails on them).
bool EncodePng(void (*write)(png_structp, png_infop, void* context), void* context) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  write(png, info, context);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool EncodeGreyPng(int fd, int width, int height, std::optional<int> dpi,
                   const std::function<const uint8_t*(int y)>& row_at) {
  GreyImage image{fd, width, height, dpi, &row_at};
  return EncodePng(WriteGrey, &image);
}

}  // namespace kestrand::base
