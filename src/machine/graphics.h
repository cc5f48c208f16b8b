// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "machine/video.h"

namespace kestrand::machine {

// A point in pixels of the screen.
struct PixelPoint {
  int x = 0;
  int y = 0;
};

// A point in the logical window's units.
struct LogicalPoint {
  float x = 0;
  float y = 0;
};

enum class PutMode { Xor, Replace };

// Round to the nearest integer, halves to the even neighbour.
int RoundHalfEven(double value);

// Graphics primitives over the active page. Coordinates are logical when a logical
// window is active, screen pixels otherwise. Everything is clipped to the clipping
// rectangle. Operations that can fail return false and leave the screen unchanged.
class Graphics {
 public:
  explicit Graphics(Video& video);

  // Clipping rectangle in absolute screen pixels (inclusive); reset = whole screen.
  void set_clip(int x1, int y1, int x2, int y2);
  void reset_clip();

  // Logical window: (x1, y1) maps to pixel (0, 0) and (x2, y2) to pixel (639, 349), y
  // downward, always onto the full screen. Inputs are single precision.
  void set_window(float x1, float y1, float x2, float y2);
  void reset_window();
  bool window_active() const { return window_active_; }

  PixelPoint to_pixel(float x, float y) const;
  // Pixel to logical: the reverse mapping (identity without a window).
  LogicalPoint to_logical(int px, int py) const;

  void pset(float x, float y, uint8_t colour);
  // 16-bit pattern, most significant bit first, restarted for every line; a 0 bit leaves
  // the pixel alone. Drawn from the end with the smaller pixel x; with equal x, from the
  // second point to the first. Both end pixels included.
  void line(float x1, float y1, float x2, float y2, uint8_t colour, uint16_t pattern = 0xFFFF);
  // Outline as four lines: the side on y1, on x2, on y2, on x1; horizontal sides left to
  // right, vertical sides bottom to top, each starting the pattern afresh.
  void box(float x1, float y1, float x2, float y2, uint8_t colour, uint16_t pattern = 0xFFFF);
  void fill_box(float x1, float y1, float x2, float y2, uint8_t colour);

  // Block images: u16 width, u16 height, then per row one byte run per plane in the
  // order 3, 2, 1, 0, (width + 7) / 8 bytes each, most significant bit leftmost.
  // Both fail, touching nothing, unless the rectangle lies wholly inside the clip.
  static size_t block_size(int width_px, int height_px);
  bool get_block(float x1, float y1, float x2, float y2, std::vector<uint8_t>& block) const;
  bool put_block(float x, float y, std::span<const uint8_t> block, PutMode mode);

  // Tiled boundary fill from the seed: the region reachable through horizontal and
  // vertical neighbours without crossing a pixel of the border colour present before the
  // fill began, inside the clip. Tile rows of 4 bytes (planes 0-3), a short last row
  // completed with zeros, repeating every 8 pixels across from x = 0 and every n rows
  // down with screen row y taking tile row y mod n. Never runs out of memory: it uses a
  // visited bitmap of the screen and a stack of at most (clip height x half the clip
  // width) runs, both sized before it starts.
  // Returns false if the seed lies outside the clipping rectangle.
  bool paint(float x, float y, std::span<const uint8_t> tile, uint8_t border);

 private:
  bool inside_clip(int x, int y) const;
  // Plots pixel after pixel from `first` to `last`, pattern bit i on pixel i, clipped.
  void draw_line_px(PixelPoint first, PixelPoint last, uint8_t colour, uint16_t pattern);
  // count pixels of column x from row y, step rows apart (1 or -1), the first taking
  // pattern bit 15 - phase, a plane at a time.
  void draw_column_px(int x, int y, int step, int count, int phase, uint8_t colour, uint16_t pattern);
  // Columns left and right (left < right) from row top to row bottom, solid, clipped.
  void draw_solid_sides_px(int left, int right, int top, int bottom, uint8_t colour);
  // Pixels x1..x2 of row y in the pattern, x1 taking pattern bit 15 - phase, a byte at a time.
  void draw_row_px(int y, int x1, int x2, int phase, uint8_t colour, uint16_t pattern);
  // Pixels x1..x2 of row y take the 8-pixel plane bytes (planes 0-3) of their byte column.
  void fill_row(int y, int x1, int x2, const uint8_t (&plane_bytes)[4]);
  Video& video_;
  int clip_x1_ = 0, clip_y1_ = 0, clip_x2_ = kScreenWidthPx - 1, clip_y2_ = kScreenHeightPx - 1;
  bool window_active_ = false;
  float win_x1_ = 0, win_y1_ = 0, win_x2_ = 0, win_y2_ = 0;
};

}  // namespace kestrand::machine
