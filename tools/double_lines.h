// SPDX-License-Identifier: GPL-3.0-or-later
// Box-drawing characters with double strokes, drawn to the proportions of the 8 x 14
// single-line ones (horizontal stroke on row 7, vertical stroke on columns 3-4), for
// fonts that show double lines as single ones.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace fontgen {

using Glyph = std::array<uint8_t, 14>;

// Stroke on each side of the cell: 0 none, 1 single, 2 double.
struct Arms {
  int up = 0, down = 0, left = 0, right = 0;
};

// U+2550 to U+256C, in code point order.
inline constexpr std::array<Arms, 29> kDoubleLineArms = {{
    {0, 0, 2, 2}, {2, 2, 0, 0}, {0, 1, 0, 2}, {0, 2, 0, 1}, {0, 2, 0, 2}, {0, 1, 2, 0},
    {0, 2, 1, 0}, {0, 2, 2, 0}, {1, 0, 0, 2}, {2, 0, 0, 1}, {2, 0, 0, 2}, {1, 0, 2, 0},
    {2, 0, 1, 0}, {2, 0, 2, 0}, {1, 1, 0, 2}, {2, 2, 0, 1}, {2, 2, 0, 2}, {1, 1, 2, 0},
    {2, 2, 1, 0}, {2, 2, 2, 0}, {0, 1, 2, 2}, {0, 2, 1, 1}, {0, 2, 2, 2}, {1, 0, 2, 2},
    {2, 0, 1, 1}, {2, 0, 2, 2}, {1, 1, 2, 2}, {2, 2, 1, 1}, {2, 2, 2, 2},
}};

inline std::optional<Arms> DoubleLineArms(char32_t cp) {
  if (cp < 0x2550 || cp > 0x256C) return std::nullopt;
  return kDoubleLineArms[cp - 0x2550];
}

// The same character with every double stroke single (U+2500 to U+253C).
inline char32_t SingleLineCounterpart(Arms a) {
  const bool up = a.up, down = a.down, left = a.left, right = a.right;
  if (up && down && left && right) return 0x253C;
  if (!up && down && left && right) return 0x252C;
  if (up && !down && left && right) return 0x2534;
  if (up && down && !left && right) return 0x251C;
  if (up && down && left && !right) return 0x2524;
  if (!up && down && !left && right) return 0x250C;
  if (!up && down && left && !right) return 0x2510;
  if (up && !down && !left && right) return 0x2514;
  if (up && !down && left && !right) return 0x2518;
  if (up && down) return 0x2502;
  return 0x2500;
}

// Double strokes: horizontal rows 5 and 7 (gap row 6), vertical columns 2-3 and 5-6
// (gap column 4). Each double arm is laid as a solid band and its gap carved out after
// all bands; single strokes come last. Where a stroke meets a double line that goes on
// past it, it stops at the near line; where the double line ends there, it reaches the
// far line and caps it.
inline Glyph DrawDoubleLines(Arms a) {
  std::array<std::array<bool, 8>, 14> px{};
  auto rect = [&](int r0, int r1, int c0, int c1, bool on) {
    for (int r = r0; r <= r1; ++r) {
      for (int c = c0; c <= c1; ++c) px[r][c] = on;
    }
  };
  const int v = std::max(a.up, a.down), h = std::max(a.left, a.right);
  const int left_end = v == 2 ? 6 : 4, right_start = v == 2 ? 2 : v == 1 ? 3 : 4;
  const int up_end = h != 0 ? 7 : 6, down_start = h == 2 ? 5 : h == 1 ? 7 : 6;
  if (a.left == 2) rect(5, 7, 0, left_end, true);
  if (a.right == 2) rect(5, 7, right_start, 7, true);
  if (a.up == 2) rect(0, up_end, 2, 6, true);
  if (a.down == 2) rect(down_start, 13, 2, 6, true);
  if (a.left == 2) rect(6, 6, 0, v == 2 ? 4 : left_end, false);
  if (a.right == 2) rect(6, 6, v == 2 ? 4 : right_start, 7, false);
  if (a.up == 2) rect(0, h == 2 ? 6 : up_end, 4, 4, false);
  if (a.down == 2) rect(h == 2 ? 6 : down_start, 13, 4, 4, false);
  const bool vertical_through = a.up == 2 && a.down == 2, horizontal_through = a.left == 2 && a.right == 2;
  if (a.up == 1) rect(0, horizontal_through && !a.down ? 5 : 7, 3, 4, true);
  if (a.down == 1) rect(h == 2 && !(horizontal_through && !a.up) ? 5 : 7, 13, 3, 4, true);
  if (a.left == 1) rect(7, 7, 0, v == 2 ? (vertical_through && !a.right ? 2 : 6) : 4, true);
  if (a.right == 1) rect(7, 7, v == 2 ? (vertical_through && !a.left ? 5 : 2) : 3, 7, true);
  Glyph g{};
  for (int r = 0; r < 14; ++r) {
    for (int c = 0; c < 8; ++c) g[r] |= px[r][c] ? uint8_t(0x80 >> c) : 0;
  }
  return g;
}

}  // namespace fontgen
