// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/screen/png_writer.h"

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "base/png_encoder.h"

namespace kestrand::host {

namespace {

// Pixels per unit in x and y: 640 / 48 : 350 / 35 = 4 : 3.
constexpr png_uint_32 kPixelsPerUnitX = 48;
constexpr png_uint_32 kPixelsPerUnitY = 35;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

struct Screen {
  std::FILE* out;
  const machine::Frame* frame;
  png_bytep row;  // a row's 4-bit pixels, the caller's: nothing here may need a destructor
};

void WriteScreen(png_structp png, png_infop info, void* context) {
  // libpng needs the header, palette and pixel shape set before png_write_info, and that before
  // the first row.
  const Screen& screen = *static_cast<const Screen*>(context);
  png_init_io(png, screen.out);
  png_set_IHDR(png, info, machine::kScreenWidthPx, machine::kScreenHeightPx, 4, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    palette[i] = {machine::kEgaPalette[i].r, machine::kEgaPalette[i].g, machine::kEgaPalette[i].b};
  }
  png_set_PLTE(png, info, palette, 16);
  // With the unit unknown, the two numbers give only the shape of a pixel, not a print size.
  png_set_pHYs(png, info, kPixelsPerUnitX, kPixelsPerUnitY, PNG_RESOLUTION_UNKNOWN);
  png_write_info(png, info);
  for (int y = 0; y < machine::kScreenHeightPx; ++y) {
    const uint8_t* pixels = &screen.frame->pixels[size_t(y) * machine::kScreenWidthPx];
    for (int x = 0; x < machine::kScreenWidthPx / 2; ++x) {
      // Two pixels share a byte, the left one in the high half: colours 1 and 14 give 0x1E. The
      // cast drops what the shift pushes past eight bits.
      screen.row[x] = png_byte(pixels[2 * x] << 4 | (pixels[2 * x + 1] & 0x0F));
    }
    png_write_row(png, screen.row);
  }
  png_write_end(png, nullptr);
}

bool Encode(std::FILE* out, const machine::Frame& frame, png_bytep row) {
  Screen screen{out, &frame, row};
  return base::EncodePng(WriteScreen, &screen);
}

}  // namespace

base::WriteResult WriteScreenshot(const machine::Video& video, const std::filesystem::path& file) {
  return base::WriteFile(file, [&](int fd) { return WriteScreenshot(video, fd); });
}

bool WriteScreenshot(const machine::Video& video, int fd) {
  // A stream of its own on a copy of the descriptor, which stays the caller's to close.
  const int copy = ::dup(fd);
  std::unique_ptr<std::FILE, FileCloser> out(copy < 0 ? nullptr : ::fdopen(copy, "wb"));
  if (!out) {
    // When fdopen fails it leaves the descriptor open, so the copy is closed by hand.
    if (copy >= 0) ::close(copy);
    return false;
  }
  auto frame = std::make_unique<machine::Frame>();
  machine::RenderFrame(video, *frame);
  // Half a byte per pixel: 640 pixels need 320 bytes. The buffer lives here, outside the callback
  // that fills it.
  std::vector<png_byte> row(machine::kScreenWidthPx / 2);
  const bool encoded = Encode(out.get(), *frame, row.data());
  // fclose writes out what is still buffered, so its failure counts as a failed write. It stands
  // before the && to run even when encoding failed, and release() keeps the deleter from closing
  // the stream twice.
  return std::fclose(out.release()) == 0 && encoded;
}

}  // namespace kestrand::host
