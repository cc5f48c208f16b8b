// SPDX-License-Identifier: GPL-3.0-or-later
// The display operations written the slow, obviously exact way, a byte or a pixel at a
// time through the public accessors, for the fast paths to be held against.
#pragma once
#include <cstdint>
#include <deque>
#include <random>
#include <span>
#include <utility>
#include <vector>

#include "machine/font.h"
#include "machine/graphics.h"
#include "machine/video.h"

namespace kestrand::machine::exact {

inline void ReadBlock(const Video& video, uint32_t offset, std::span<uint8_t> out) {
  for (size_t i = 0; i < out.size(); ++i) out[i] = video.peek(offset + uint32_t(i));
}

inline void WriteBlock(Video& video, uint32_t offset, std::span<const uint8_t> in) {
  for (size_t i = 0; i < in.size(); ++i) video.poke(offset + uint32_t(i), in[i]);
}

inline bool Bit(const Video& video, int page, int plane, int x, int y) {
  return video.plane(page, plane)[size_t(y) * kBytesPerRow + size_t(x) / 8] >> (7 - x % 8) & 1;
}

inline void SetBit(Video& video, int page, int plane, int x, int y, bool on) {
  uint8_t& byte = video.plane(page, plane)[size_t(y) * kBytesPerRow + size_t(x) / 8];
  const uint8_t mask = uint8_t(0x80 >> (x % 8));
  byte = on ? uint8_t(byte | mask) : uint8_t(byte & ~mask);
}

// A character in a cell of a graphics page (0-based), a pixel at a time, and the record
// of what the cell shows.
inline void PrintCell(Video& video, int page, int row, int column, uint8_t character, int foreground,
                      int background) {
  for (int line = 0; line < kCellHeightPx; ++line) {
    for (int bit = 0; bit < 8; ++bit) {
      const bool lit = kGlyphs[character][size_t(line)] >> (7 - bit) & 1;
      video.set_pixel(page, column * 8 + bit, row * kCellHeightPx + line, uint8_t(lit ? foreground : background));
    }
  }
  video.graphics_cell(page, row, column) = TextCell{character, uint8_t(foreground | background << 4)};
}

// Screen-pixel rectangles, inclusive, already clipped by the caller.
inline void FillBox(Video& video, int page, int x1, int y1, int x2, int y2, uint8_t colour) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      for (int p = 0; p < 4; ++p) SetBit(video, page, p, x, y, colour >> p & 1);
    }
  }
}

inline std::vector<uint8_t> GetBlock(const Video& video, int page, int x1, int y1, int x2, int y2) {
  const int width = x2 - x1 + 1, height = y2 - y1 + 1;
  const size_t row_bytes = size_t(width + 7) / 8;
  std::vector<uint8_t> block = {uint8_t(width), uint8_t(width >> 8), uint8_t(height), uint8_t(height >> 8)};
  for (int y = y1; y <= y2; ++y) {
    for (int plane : {3, 2, 1, 0}) {
      std::vector<uint8_t> row(row_bytes, 0);
      for (int i = 0; i < width; ++i) {
        if (Bit(video, page, plane, x1 + i, y)) row[size_t(i) / 8] |= uint8_t(0x80 >> (i % 8));
      }
      block.insert(block.end(), row.begin(), row.end());
    }
  }
  return block;
}

inline void PutBlock(Video& video, int page, int x, int y, const std::vector<uint8_t>& block, bool exclusive_or) {
  const int width = block[0] | block[1] << 8, height = block[2] | block[3] << 8;
  const size_t row_bytes = size_t(width + 7) / 8;
  size_t at = 4;
  for (int row = 0; row < height; ++row) {
    for (int plane : {3, 2, 1, 0}) {
      for (int i = 0; i < width; ++i) {
        const bool set = block[at + size_t(i) / 8] >> (7 - i % 8) & 1;
        const bool old = Bit(video, page, plane, x + i, y + row);
        SetBit(video, page, plane, x + i, y + row, exclusive_or ? old != set : set);
      }
      at += row_bytes;
    }
  }
}

// A plain four-neighbour flood over the pixels not of the border colour, inside the
// clip, each painted with its tile bit.
inline void Paint(Video& video, int page, int clip_x1, int clip_y1, int clip_x2, int clip_y2, int seed_x,
                  int seed_y, std::span<const uint8_t> tile, uint8_t border) {
  const int tile_rows = std::max<int>(1, int((tile.size() + 3) / 4));
  std::vector<bool> seen(size_t(kScreenWidthPx) * kScreenHeightPx, false);
  auto fillable = [&](int x, int y) {
    if (x < clip_x1 || x > clip_x2 || y < clip_y1 || y > clip_y2 || seen[size_t(y) * kScreenWidthPx + x]) return false;
    return video.pixel(page, x, y) != border;
  };
  std::vector<std::pair<int, int>> todo;
  std::vector<std::pair<int, int>> region;
  if (fillable(seed_x, seed_y)) {
    seen[size_t(seed_y) * kScreenWidthPx + seed_x] = true;
    todo.push_back({seed_x, seed_y});
  }
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    region.push_back({x, y});
    for (auto [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
      if (fillable(nx, ny)) {
        seen[size_t(ny) * kScreenWidthPx + nx] = true;
        todo.push_back({nx, ny});
      }
    }
  }
  // Painted only once the region is known: painting must not change what is border.
  for (const auto& [x, y] : region) {
    const size_t row = size_t(y % tile_rows) * 4;
    for (int p = 0; p < 4; ++p) {
      const uint8_t byte = row + size_t(p) < tile.size() ? tile[row + size_t(p)] : 0;
      SetBit(video, page, p, x, y, byte >> (7 - x % 8) & 1);
    }
  }
}

// Random bytes in every plane of both pages; `density` of 1 in n pixels set per plane
// gives open regions with scattered walls when n is large.
inline void Scribble(Video& video, std::mt19937& random, int density = 2) {
  for (int page = 0; page < kGraphicsPages; ++page) {
    for (int p = 0; p < 4; ++p) {
      for (uint8_t& byte : video.plane(page, p)) {
        byte = 0;
        for (int bit = 0; bit < 8; ++bit) {
          if (int(random() % uint32_t(density)) == 0) byte |= uint8_t(1 << bit);
        }
      }
    }
  }
}

}  // namespace kestrand::machine::exact
