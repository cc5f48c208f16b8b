#include "host/printer/page_render.h"

namespace kestrand::host {

void DrawPage(cairo_t* cr, const PrintedPage& page) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  int32_t width = -1;
  for (const DotRun& run : page.runs) {
    if (run.diameter != width) {
      if (width >= 0) cairo_stroke(cr);
      width = run.diameter;
      cairo_set_line_width(cr, width);
    }
    // A run of one is a zero-length stroke, which a round cap draws as a dot.
    cairo_move_to(cr, run.x, run.y);
    cairo_line_to(cr, run.x + double(run.count - 1) * run.pitch, run.y);
  }
  if (width >= 0) cairo_stroke(cr);
}

}  // namespace kestrand::host
