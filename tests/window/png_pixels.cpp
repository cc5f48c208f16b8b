/*
 * Decodes a PNG file into packed RGB bytes through libpng's simplified API.
 */
#include "window/png_pixels.h"

#include <png.h>

namespace kestrand::testing {

std::optional<RgbImage> ReadPng(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
  // Set before PNG_IMAGE_SIZE, which depends on the format: 640 by 350 pixels take 672000 bytes.
  image.format = PNG_FORMAT_RGB;
  RgbImage result;
  result.width = int(image.width);
  result.height = int(image.height);
  result.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, result.rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return result;
}

}  // namespace kestrand::testing
