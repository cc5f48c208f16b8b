// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawfile/picker_moves.h"

#include <algorithm>

namespace kestrand::drawfile {

namespace {

// Works out where the picker's selection and view go, as plain arithmetic on list positions with
// no state kept. An index splits into a row (index / 5) and a column (index % 5), and the last row
// may be short, which is what the edge cases are about. PickerMove moves the selection for a key,
// PickerTopRow then brings its row into view, and PickerScroll moves the view first and pulls the
// selection after it.
constexpr int kPage = kPickerColumns * kPickerRows;

// The entry of the same column on the list's last row that reaches it.
int LowestInColumn(int index, int count) {
  while (index + kPickerColumns < count) index += kPickerColumns;
  return index;
}

}  // namespace

int PickerMove(int index, int count, Key key) {
  if (count <= 0) return index;
  const int column = index % kPickerColumns;
  const int row_start = index - column;
  switch (key.code()) {
    case keys::kRight.code():
      if (column == kPickerColumns - 1) return row_start;
      return index + 1 < count ? index + 1 : row_start;
    case keys::kLeft.code():
      if (column != 0) return index - 1;
      // Wraps to the row's last column, then steps back to an entry that exists: with 12 entries,
      // index 10 goes to 14 and back to 11.
      index += kPickerColumns - 1;
      while (index >= count) --index;
      return index;
    case keys::kUp.code():
      return index >= kPickerColumns ? index - kPickerColumns : LowestInColumn(index, count);
    case keys::kDown.code():
      return index + kPickerColumns < count ? index + kPickerColumns : column;
    case keys::kPgDn.code():
      // With 83 entries, index 12 pages to 82, but 13 would reach 83 and so goes to 78, the lowest
      // in its column.
      return index + kPage < count ? index + kPage : LowestInColumn(index, count);
    case keys::kPgUp.code():
      return index >= kPage ? index - kPage : column;
    case keys::kHome.code():
      return 0;
    case keys::kEnd.code():
      return count - 1;
    default:
      return index;
  }
}

int PickerTopRow(int top_row, int index) {
  const int row = index / kPickerColumns;
  if (row < top_row) return row;
  // Puts the row at the bottom of the view: row 14 with top row 0 gives top row 1.
  if (row >= top_row + kPickerRows) return row - kPickerRows + 1;
  return top_row;
}

PickerView PickerScroll(PickerView view, int count, int rows) {
  if (count <= 0) return view;
  const int last_row = (count - 1) / kPickerColumns;
  // With 100 entries the last row is 19, so the top row stops at 6; a list shorter than the screen
  // would give a negative limit, hence the 0.
  const int top = std::clamp(view.top_row + rows, 0, std::max(0, last_row - kPickerRows + 1));
  const int row = std::clamp(view.index / kPickerColumns, top, top + kPickerRows - 1);
  // A row the view moves onto is never the short last one, so the column is always there.
  return {top, row * kPickerColumns + view.index % kPickerColumns};
}

}  // namespace kestrand::drawfile
