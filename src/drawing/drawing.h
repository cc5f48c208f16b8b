// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "drawing/drawing_state.h"
#include "drawing/undo.h"

namespace kestrand {

// The drawing being edited: its scale, where the pen is, the document it belongs to and
// the undo ring of its plane. The plane itself is display memory; the machine it is drawn
// on is passed beside it.
struct Drawing {
  Scale scale;
  Pen pen;
  Document doc;
  UndoRing undo;

  bool unsaved_changes() const { return !doc.DrawingSaved; }
};

}  // namespace kestrand
