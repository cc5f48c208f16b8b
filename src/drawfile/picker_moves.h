#pragma once
#include "ui/key.h"

namespace kestrand::drawfile {

// The picker shows five entries a row on rows 8 to 21 and scrolls by whole rows.
inline constexpr int kPickerColumns = 5;
inline constexpr int kPickerRows = 14;

// Where the selection goes for an arrow, PgUp or PgDn in a list of `count` entries:
// Left and Right wrap within a row, Up and Down within a column, pages go a screenful.
// Any other key, or an empty list, leaves it where it is.
int PickerMove(int index, int count, Key key);

// The first list row to show so that the selected entry's row is on the screen, moving
// the view no more than needed.
int PickerTopRow(int top_row, int index);

}  // namespace kestrand::drawfile
