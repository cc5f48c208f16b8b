// SPDX-License-Identifier: GPL-3.0-or-later
// Small rectangles of the screen as text, one character a pixel ('.' for colour 0, else
// the colour in hex), so tests can compare drawings pixel by pixel.
#pragma once
#include <string>
#include <vector>

#include "machine/graphics.h"
#include "machine/video.h"

namespace kestrand::machine::testing {

// A graphics screen with primitives over it, as the editor sets it up.
struct Screen {
  Screen() { video.set_mode(VideoMode::Ega640x350); }
  Video video;
  Graphics g{video};
};

inline std::vector<std::string> Picture(const Video& video, int x0, int y0, int width, int height,
                                        int page = 0) {
  std::vector<std::string> rows;
  for (int y = y0; y < y0 + height; ++y) {
    std::string row;
    for (int x = x0; x < x0 + width; ++x) {
      const uint8_t c = video.pixel(page, x, y);
      row += c == 0 ? '.' : "0123456789ABCDEF"[c];
    }
    rows.push_back(row);
  }
  return rows;
}

// Number of pixels of a colour on a page.
inline int CountColour(const Video& video, uint8_t colour, int page = 0) {
  int n = 0;
  for (int y = 0; y < kScreenHeightPx; ++y) {
    for (int x = 0; x < kScreenWidthPx; ++x) n += video.pixel(page, x, y) == colour;
  }
  return n;
}

}  // namespace kestrand::machine::testing
