// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page as it was first drawn: every run stroked with round caps the width of its
// dots, the whole page as one cairo path. The stamped page must match it.
#include <cairo.h>

#include "host/printer/paper.h"

namespace kestrand::host::testing {

inline void StrokePage(cairo_surface_t* ink, const PrintedPage& page, int dpi) {
  cairo_t* cr = cairo_create(ink);
  cairo_scale(cr, double(dpi) / kUnitsPerInch, double(dpi) / kUnitsPerInch);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  int32_t width = -1;
  for (const DotRun& run : page.runs) {
    if (run.diameter != width) {
      if (width >= 0) cairo_stroke(cr);
      width = run.diameter;
      cairo_set_line_width(cr, width);
    }
    cairo_move_to(cr, run.x, run.y);
    cairo_line_to(cr, run.x + double(run.count - 1) * run.pitch, run.y);
  }
  if (width >= 0) cairo_stroke(cr);
  cairo_destroy(cr);
  cairo_surface_flush(ink);
}

}  // namespace kestrand::host::testing
