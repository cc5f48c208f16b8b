// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

namespace kestrand::host {

enum class PrinterModel { Pin9, Pin24 };

// Positions on paper are whole units of 1/2160 inch: every pitch of both printers
// (1/60 ... 1/360 across, 1/216 and 1/180 down) is a whole number of them, so no
// position is ever rounded.
constexpr int32_t kUnitsPerInch = 2160;

// A sheet of the paper in the printer, width and length in units.
struct Paper {
  int32_t width = 0;
  int32_t length = 0;
  bool operator==(const Paper&) const = default;
};

// US Letter continuous form, and A4 (210 x 297 mm, cut to whole units: less than a sixth
// of a dot at 360 dpi short).
constexpr Paper kLetter{kUnitsPerInch * 17 / 2, kUnitsPerInch * 11};
constexpr Paper kA4{210 * kUnitsPerInch * 10 / 254, 297 * kUnitsPerInch * 10 / 254};
constexpr int32_t kPageWidth = kLetter.width;
constexpr int32_t kPageLength = kLetter.length;

// The printer was loaded with the first line a quarter inch below the top edge, and the
// left margin a quarter inch in.
constexpr int32_t kTopOfForm = kUnitsPerInch / 4;
constexpr int32_t kLeftMargin = kUnitsPerInch / 4;
// 80 columns of 1/10 inch: graphics data past it are dropped, as the printer does.
constexpr int32_t kRightMargin = kLeftMargin + 8 * kUnitsPerInch;

// Dots laid side by side in one dot row by one graphics command: count centres, pitch
// apart, the first at (x, y) from the page's top-left corner. A lone dot has count 1.
struct DotRun {
  int32_t x = 0;
  int32_t y = 0;
  int32_t pitch = 0;
  int32_t count = 0;
  int32_t diameter = 0;
};

struct PrintedPage {
  std::vector<DotRun> runs;
  Paper paper = kLetter;
};

}  // namespace kestrand::host
