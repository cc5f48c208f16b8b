// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "drawing/drawing.h"
#include "machine/pc.h"

namespace kestrand::drawfile {

// The editor's file keys. A save that fails leaves DrawingSaved as it was, so the
// drawing is still asked about before it is thrown away.

// F2: again under FileName in FileFolder; nothing for a drawing never saved, never over a
// read-only file.
void SaveDrawing(machine::Pc& pc, Drawing& drawing);
// F3 (`SaveDrawingAs`): under a name typed on row 25, asking before an existing file is
// replaced.
// F2 for a host that closes the window: nothing shown and nothing waited for, since the
// program is not asking; false for a drawing never saved, a read-only file or a failed
// write, which leave the drawing unsaved.
bool SaveWithoutScreen(machine::Pc& pc, Drawing& drawing);
void SaveUnderNewName(machine::Pc& pc, Drawing& drawing);
// F4 (`PromptLoadDrawing`): another drawing by typed name, or "NAME/D" to delete one,
// after asking when the drawing has changes.
void LoadAnotherDrawing(machine::Pc& pc, Drawing& drawing);
// F5: back to the drawing as its file holds it.
void RevertDrawing(machine::Pc& pc, Drawing& drawing);

}  // namespace kestrand::drawfile
