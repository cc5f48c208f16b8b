// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/pages/dot_shapes.h"

#include <cairo.h>

#include <cmath>
#include <cstring>

#include "host/printer/paper.h"

namespace kestrand::host {

namespace {

// Finds or draws the ink shape for a dot or run end, so that cairo strokes each distinct one once.
// get packs the request into a key, tries the recent slot for it, then the map, and calls draw
// only on a miss. The key keeps part, diameter and both phases in fields of their own above the
// length, so diameters below 4096 and phases below 4096 stay distinct.
uint64_t Key(DotPart part, int32_t diameter, int32_t phase_x, int32_t phase_y, int32_t length) {
  return (uint64_t(part) << 62) ^ (uint64_t(uint32_t(diameter) & 0xFFF) << 50) ^ (uint64_t(phase_x) << 38) ^
         (uint64_t(phase_y) << 26) ^ uint64_t(uint32_t(length));
}

}  // namespace

const DotShape& DotShapes::get(DotPart part, int32_t diameter, int32_t phase_x, int32_t phase_y, int32_t length) {
  // Length counts only for Run; zeroing it lets run ends of every length share one shape.
  const uint64_t key = Key(part, diameter, phase_x, phase_y, part == DotPart::Run ? length : 0);
  // Folding brings the low bits of each field down to where the slot is chosen; two keys in one
  // slot are told apart by the comparison below.
  Recent& recent = recent_[(key ^ key >> 26 ^ key >> 38 ^ key >> 50 ^ key >> 62) % recent_.size()];
  if (recent.shape != nullptr && recent.key == key) return *recent.shape;
  auto found = shapes_.find(key);
  if (found == shapes_.end()) found = shapes_.emplace(key, draw(part, diameter, phase_x, phase_y, length)).first;
  recent = {key, &found->second};
  return found->second;
}

// The same stroke the whole page was once drawn with, round caps the width of the dots,
// clipped to the square: a run's end drawn as a stroke running on past the square's edge.
DotShape DotShapes::draw(DotPart part, int32_t diameter, int32_t phase_x, int32_t phase_y, int32_t length) const {
  DotShape shape;
  const double scale = double(dpi_) / kUnitsPerInch;
  // The spare pixel makes room for the centre's phase. At 360 dpi and 2160 units an inch, a dot of
  // 18 units gives ceil(1.5) + 1 = 3, a square of 7.
  shape.reach = static_cast<int>(std::ceil((diameter + std::max(length, 0)) * scale / 2)) + 1;
  shape.size = 2 * shape.reach + 1;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, shape.size, shape.size);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, scale, scale);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, diameter);
  // Cairo is scaled to paper units here, so the centre's pixel and its phase are both turned back
  // from pixels.
  const double x = (double(shape.reach) * kUnitsPerInch + phase_x) / dpi_;
  const double y = (double(shape.reach) * kUnitsPerInch + phase_y) / dpi_;
  const double beyond = 2.0 * shape.size * kUnitsPerInch / dpi_;
  switch (part) {
    // A stroke of no length still leaves a full disc, because the caps are round.
    case DotPart::Dot: cairo_move_to(cr, x, y), cairo_line_to(cr, x, y); break;
    case DotPart::Run: cairo_move_to(cr, x, y), cairo_line_to(cr, x + length, y); break;
    case DotPart::RunStart: cairo_move_to(cr, x, y), cairo_line_to(cr, x + beyond, y); break;
    case DotPart::RunEnd: cairo_move_to(cr, x - beyond, y), cairo_line_to(cr, x, y); break;
  }
  cairo_stroke(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  shape.ink.resize(size_t(shape.size) * shape.size + 2 * kShapeSlack);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // Cairo may pad its rows, while ink holds them without gaps, so they are copied one by one.
  for (int row = 0; row < shape.size; ++row) std::memcpy(&shape.ink[kShapeSlack + size_t(row) * shape.size], data + size_t(row) * stride, shape.size);
  cairo_surface_destroy(surface);
  return shape;
}

}  // namespace kestrand::host
