#pragma once
#include "drawing/program.h"

namespace kestrand::drawfile {

// The editor's file keys. A save that fails leaves DrawingSaved as it was, so the
// drawing is still asked about before it is thrown away.

// F2: again under FileName in FileFolder; nothing for a drawing never saved, never over a read-only file.
void SaveDrawing(Program& p);
// F3: under a name typed on row 25, asking before an existing file is replaced.
void SaveUnderNewName(Program& p);
void SaveDrawingAs(Program& p, bool& saved);
// F4: another drawing by typed name, or "NAME/D" to delete one, after asking when the
// drawing has changes.
void LoadAnotherDrawing(Program& p);
// True when a drawing was loaded.
bool PromptLoadDrawing(Program& p);
// F5: back to the drawing as its file holds it.
void RevertDrawing(Program& p);

}  // namespace kestrand::drawfile
