// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/convert/thumbnail.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/file_writer.h"
#include "base/quoted.h"
#include "base/whole_file.h"
#include "drawformat/file_bytes.h"
#include "drawformat/file_layout.h"
#include "base/png_encoder.h"
#include "machine/video.h"

namespace kestrand::host {

namespace {

// Ink is spread thin when many pixels make one: a line covering a third of a thumbnail
// pixel shows black, so a drawing's lines survive the reduction.
constexpr double kInkGain = 3;
constexpr int kRows = machine::kScreenHeightPx, kColumns = machine::kScreenWidthPx;

// Whether a screen pixel is drawn: the image holds rows 1 to 334 of the drawing plane.
bool Inked(const std::vector<uint8_t>& image, int x, int y) {
  const int row = y - int(drawformat::kImageOffset / machine::kBytesPerRow);
  if (row < 0 || size_t(row + 1) * machine::kBytesPerRow > image.size()) return false;
  return (image[size_t(row) * machine::kBytesPerRow + x / 8] >> (7 - x % 8)) & 1;
}

}  // namespace

std::optional<GreyPicture> DrawingThumbnail(const std::vector<uint8_t>& file, int size) {
  std::vector<uint8_t> image(drawformat::kImageBytes);
  if (!drawformat::ParseDrawingFile(file, drawformat::Image(image.data(), drawformat::kImageBytes)).ok()) return std::nullopt;
  GreyPicture picture;
  picture.width = size;
  picture.height = std::max(1, static_cast<int>(std::lround(size * 3.0 / 4)));
  picture.pixels.resize(size_t(picture.width) * picture.height);
  // Each thumbnail pixel takes the share of inked screen pixels under it.
  for (int ty = 0; ty < picture.height; ++ty) {
    const int y0 = ty * kRows / picture.height, y1 = std::max(y0 + 1, (ty + 1) * kRows / picture.height);
    for (int tx = 0; tx < picture.width; ++tx) {
      const int x0 = tx * kColumns / picture.width, x1 = std::max(x0 + 1, (tx + 1) * kColumns / picture.width);
      int inked = 0;
      for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) inked += Inked(image, x, y);
      }
      const double ink = std::min(1.0, kInkGain * inked / double((y1 - y0) * (x1 - x0)));
      picture.pixels[size_t(ty) * picture.width + tx] = static_cast<uint8_t>(std::lround(255 * (1 - ink)));
    }
  }
  return picture;
}

std::string WriteThumbnail(const std::filesystem::path& drawing, const std::filesystem::path& png, int size) {
  // A file manager may hand over anything: only what the program itself would read of it.
  std::vector<uint8_t> bytes;
  if (std::string problem = base::ReadRegularFile(drawing, drawformat::kReadHeadBytes, drawformat::kReadTailBytes, bytes);
      !problem.empty()) {
    return problem;
  }
  const auto picture = DrawingThumbnail(bytes, size);
  if (!picture) return "is not a Kestrand drawing";
  const auto row_at = [&](int y) { return &picture->pixels[size_t(y) * size_t(picture->width)]; };
  const auto encode = [&](int fd) { return base::EncodeGreyPng(fd, picture->width, picture->height, std::nullopt, row_at); };
  if (const base::WriteResult written = base::WriteFile(png, encode); !written.ok()) {
    return "cannot be thumbnailed: the thumbnail " + base::Quoted(png.string()) + " " + written.reason();
  }
  return {};
}

}  // namespace kestrand::host
