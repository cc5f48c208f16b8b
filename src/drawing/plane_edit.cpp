// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/plane_edit.h"

#include <exception>

namespace kestrand {

PlaneEdit::PlaneEdit(machine::Pc& pc, Drawing& drawing)
    : pc_(pc), drawing_(drawing), exceptions_(std::uncaught_exceptions()), markers_(pc, drawing.pen) {
  drawing_.doc.DrawingSaved = false;
}

// The markers leave plane 1 alone, so the snapshot is the same before or after they return.
PlaneEdit::~PlaneEdit() {
  if (std::uncaught_exceptions() == exceptions_) drawing_.undo.snapshot(pc_.video);
}

}  // namespace kestrand
