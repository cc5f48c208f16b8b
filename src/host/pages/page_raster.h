// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cairo.h>

#include <memory>

#include "host/pages/dot_shapes.h"
#include "host/printer/paper.h"

namespace kestrand::host {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using InkSurface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Lays a page's dots on an A8 surface the size of the paper at the shapes' resolution
// (ink as coverage, 0 none ... 255 black).
void RasterisePage(const PrintedPage& page, DotShapes& shapes, cairo_surface_t* ink);

// The same at dpi dots per inch, through a finer page first where the dots would be
// too small to add up as pixels of their own; nothing when memory runs short.
cairo_surface_t* PageInk(const PrintedPage& page, int dpi);

}  // namespace kestrand::host
