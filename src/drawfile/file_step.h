// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "drawing/drawing.h"
#include "drawing/sprites.h"
#include "machine/pc.h"

namespace kestrand::drawfile {

// A drawing read from or written to its file: the undo ring's snapshots stand for the
// drawing before, so they go first; the markers stay out of the plane meanwhile; and only
// a file read or written whole makes the screen match a file again.
template <typename Step>
void StepThroughFile(machine::Pc& pc, Drawing& drawing, Step step) {
  drawing.undo.reset();
  MarkersOff markers(pc, drawing.pen);
  if (step(markers)) drawing.doc.DrawingSaved = true;
}

}  // namespace kestrand::drawfile
