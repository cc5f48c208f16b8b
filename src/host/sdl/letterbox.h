// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

namespace kestrand::host {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
};

// Where the picture sits in the window: the largest 4:3 rectangle that fits the
// renderer's output, centred, and how window units (mouse coordinates) relate to output
// pixels, which differ on high-density displays.
struct Letterbox {
  Rect picture;  // output pixels
  double output_per_window_x = 1;
  double output_per_window_y = 1;
};

Letterbox FitPicture(int window_w, int window_h, int output_w, int output_h);

struct PicturePoint {
  double x = 0, y = 0;  // 640 x 350 picture pixels; outside the picture in the bars
};

// The point of the picture at a point of the output. This one formula both scales the
// picture (ScalePicture) and maps the desktop pointer back (PictureAt), so the driver's
// pointer lands on the very pixel shown under the desktop pointer.
PicturePoint PictureAtOutput(const Letterbox& box, double output_x, double output_y);

// The point of the picture under the centre of a window pixel.
PicturePoint PictureAt(const Letterbox& box, int window_x, int window_y);

// Nearest-neighbour scaling: for each column and row of the picture rectangle in the
// output, the picture column and row whose pixel it shows.
struct ScaleMap {
  std::vector<uint16_t> columns, rows;
};
ScaleMap ScalePicture(const Letterbox& box);

}  // namespace kestrand::host
