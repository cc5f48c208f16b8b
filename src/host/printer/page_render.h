#pragma once
#include <cairo.h>

#include "host/printer/paper.h"

namespace kestrand::host {

// Lays a page's dots in black on a context whose user space is in paper units
// (kUnitsPerInch to the inch). Each run is stroked with round caps the width of its
// dots: the same outline as its round dots side by side, at a fraction of the cost.
void DrawPage(cairo_t* cr, const PrintedPage& page);

}  // namespace kestrand::host
