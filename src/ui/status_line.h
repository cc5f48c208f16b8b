// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

#include "machine/pc.h"
#include "ui/tones.h"

namespace kestrand {

inline constexpr int kStatusLineRow = 25;
// Where the read-out "Line Length =" starts.
inline constexpr int kReadOutColumn = 56;
inline constexpr int kLastColumn = machine::kTextColumns;

// The bottom text row of the drawing screen: the scale and file name, the read-out, and
// every notice and question. A text shown up to a column is padded with blanks to it, so
// it wipes what a longer one left there.
class StatusLine {
 public:
  explicit StatusLine(machine::Pc& pc) : console_(pc.console), keyboard_(pc.keyboard), speaker_(pc.speaker) {}

  // A text from a column in the current colours, as long as it is.
  void show(int column, std::string_view text);
  // A text from a column in the current colours, blanks after it up to the last column.
  void show(int column, std::string_view text, int last_column);
  // Blanks in the current colours from one column to another.
  void clear(int first_column, int last_column);
  // A tone, a text in the colour on black (padded up to the last column), then any key.
  void notice(Tone tone, int column, int foreground, std::string_view text, int last_column = 0);
  // The warning tone, a question centred in light red across the row, then Y or N; true
  // for Y. The caller restores the row.
  bool question(std::string_view text);

 private:
  machine::Console& console_;
  machine::Keyboard& keyboard_;
  machine::Speaker& speaker_;
};

}  // namespace kestrand
