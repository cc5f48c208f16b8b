#include "host/pages/page_writers.h"

#include <cairo.h>
#include <png.h>

#include <cmath>
#include <memory>

#include "host/pages/page_raster.h"
#include "host/printer/file_output.h"

namespace kestrand::host {

namespace {

constexpr double kMetresPerInch = 0.0254;

void WriteToPng(png_structp png, png_bytep data, png_size_t length) {
  if (!WriteAll(*static_cast<int*>(png_get_io_ptr(png)), data, length)) png_error(png, "write failed");
}

// Every byte is already with the system once written; libpng's default would fflush a FILE.
void NothingToFlush(png_structp) {}

// The whole image through libpng. It reports errors by longjmp, so nothing here may need
// a destructor: the row buffer belongs to the caller.
void WriteGreyImage(png_structp png, png_infop info, int* fd, cairo_surface_t* ink, int dpi, png_bytep row) {
  const int width = cairo_image_surface_get_width(ink);
  const int height = cairo_image_surface_get_height(ink);
  const int stride = cairo_image_surface_get_stride(ink);
  const unsigned char* pixels = cairo_image_surface_get_data(ink);
  png_set_write_fn(png, fd, WriteToPng, NothingToFlush);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  const auto per_metre = static_cast<png_uint_32>(std::lround(dpi / kMetresPerInch));
  png_set_pHYs(png, info, per_metre, per_metre, PNG_RESOLUTION_METER);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    const unsigned char* alpha = pixels + size_t(y) * stride;
    for (int x = 0; x < width; ++x) row[x] = png_byte(255 - alpha[x]);
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
}

// The jump point alone: no local here changes after setjmp, which the optimiser needs
// (locals changed after it are undefined after the jump, and gcc -O3 fails on them).
bool EncodeGrey(int fd, cairo_surface_t* ink, int dpi, png_bytep row) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  WriteGreyImage(png, info, &fd, ink, dpi, row);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool EncodePngPage(const PrintedPage& page, int dpi, int fd) {
  const InkSurface ink(PageInk(page, dpi));
  if (!ink) return false;
  return WriteGreyPng(ink.get(), dpi, fd);
}

bool WriteGreyPng(cairo_surface_t* ink, int dpi, int fd) {
  std::vector<png_byte> row(static_cast<size_t>(cairo_image_surface_get_width(ink)));
  return EncodeGrey(fd, ink, dpi, row.data());
}

}  // namespace kestrand::host
