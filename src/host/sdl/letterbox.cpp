// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

#include "machine/video.h"

namespace kestrand::host {

// Computes where the picture lies in the output and converts positions into picture pixels.
// FitPicture makes the Letterbox that the other functions read. PictureAt first turns window units
// into output pixels, then hands over to PictureAtOutput, which ScalePicture also calls for each
// column and row.
Letterbox FitPicture(int window_w, int window_h, int output_w, int output_h) {
  Letterbox box;
  if (window_w > 0) box.output_per_window_x = double(output_w) / window_w;
  if (window_h > 0) box.output_per_window_y = double(output_h) / window_h;
  // The monitors of the time showed 640 x 350 on a 4:3 tube: pixels taller than wide.
  if (output_w * 3 > output_h * 4) {
    // An output of 1920 x 1080 is too wide (5760 > 4320), so the picture becomes 1440 x 1080 with
    // bars of 240 at each side.
    box.picture.h = output_h;
    box.picture.w = output_h * 4 / 3;
  } else {
    box.picture.w = output_w;
    box.picture.h = output_w * 3 / 4;
  }
  box.picture.x = (output_w - box.picture.w) / 2;
  box.picture.y = (output_h - box.picture.h) / 2;
  return box;
}

PicturePoint PictureAtOutput(const Letterbox& box, double output_x, double output_y) {
  const Rect& r = box.picture;
  // An empty rectangle would mean dividing by zero below, so it gives the point 0, 0.
  if (r.w <= 0 || r.h <= 0) return {};
  return {(output_x - r.x) * machine::kScreenWidthPx / r.w, (output_y - r.y) * machine::kScreenHeightPx / r.h};
}

PicturePoint PictureAt(const Letterbox& box, int window_x, int window_y) {
  return PictureAtOutput(box, (window_x + 0.5) * box.output_per_window_x, (window_y + 0.5) * box.output_per_window_y);
}

ScaleMap ScalePicture(const Letterbox& box) {
  const Rect& r = box.picture;
  ScaleMap map;
  map.columns.resize(size_t(std::max(r.w, 0)));
  map.rows.resize(size_t(std::max(r.h, 0)));
  // Each output pixel shows the picture pixel under its centre.
  for (int i = 0; i < r.w; ++i) {
    const double x = std::floor(PictureAtOutput(box, r.x + i + 0.5, r.y).x);
    // The clamp comes before the narrowing, so rounding at an edge cannot yield an index outside
    // the picture.
    map.columns[size_t(i)] = uint16_t(std::clamp(x, 0.0, double(machine::kScreenWidthPx - 1)));
  }
  for (int i = 0; i < r.h; ++i) {
    const double y = std::floor(PictureAtOutput(box, r.x, r.y + i + 0.5).y);
    map.rows[size_t(i)] = uint16_t(std::clamp(y, 0.0, double(machine::kScreenHeightPx - 1)));
  }
  return map;
}

}  // namespace kestrand::host
