// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "drawing/drawing.h"
#include "drawing/sprites.h"
#include "machine/pc.h"

namespace kestrand {

// Brackets a command that draws on the drawing plane. The drawing counts as changed from
// the start, so no list of commands has to say which ones change it; the markers are off
// while it draws; at the end they come back and the undo ring keeps what was drawn. A run
// ended from outside on the way leaves the screen and the ring as they are.
class PlaneEdit {
 public:
  PlaneEdit(machine::Pc& pc, Drawing& drawing);
  ~PlaneEdit();
  PlaneEdit(const PlaneEdit&) = delete;
  PlaneEdit& operator=(const PlaneEdit&) = delete;

 private:
  machine::Pc& pc_;
  Drawing& drawing_;
  int exceptions_;
  MarkersOff markers_;
};

}  // namespace kestrand
