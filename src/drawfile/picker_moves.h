// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/key.h"

namespace kestrand::drawfile {

// The picker shows five entries a row on rows 8 to 21 and scrolls by whole rows.
inline constexpr int kPickerColumns = 5;
inline constexpr int kPickerRows = 14;

// Where the selection goes for an arrow, PgUp, PgDn, Home or End in a list of `count`
// entries: Left and Right wrap within a row, Up and Down within a column, pages go a
// screenful, Home and End to the first and the last entry. Any other key, or an empty
// list, leaves it where it is.
int PickerMove(int index, int count, Key key);

// The first list row to show so that the selected entry's row is on the screen, moving
// the view no more than needed.
int PickerTopRow(int top_row, int index);

// The view and the selection after the wheel turned `rows` notches (down the list
// positive): the view moves by whole rows as far as the list goes, and the selection
// keeps its column on the nearest row still in view.
struct PickerView {
  int top_row = 0;
  int index = 0;
  bool operator==(const PickerView&) const = default;
};
PickerView PickerScroll(PickerView view, int count, int rows);

}  // namespace kestrand::drawfile
