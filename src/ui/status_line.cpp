// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/status_line.h"

#include <string>

#include "machine/colours.h"
#include "ui/key.h"
#include "ui/message.h"

namespace kestrand {

namespace colour = machine::colour;

// Writes the bottom row: padded texts, blanks, notices and questions all end in this plain show.
// Notices and questions set the colours and leave them set.
void StatusLine::show(int column, std::string_view text) { console_.print_at(kStatusLineRow, column, text); }

void StatusLine::show(int column, std::string_view text, int last_column) {
  std::string padded(text);
  const int end = column + int(padded.size()) - 1;
  // Five letters from column 10 end at 14, so a last column of 20 adds six blanks; a longer text
  // is not cut.
  if (end < last_column) padded.append(size_t(last_column - end), ' ');
  show(column, padded);
}

// The empty text ends one column before the first, so 3 to 7 gives five blanks.
void StatusLine::clear(int first_column, int last_column) { show(first_column, "", last_column); }

void StatusLine::notice(Tone tone, int column, int foreground, std::string_view text, int last_column) {
  Sound(speaker_, tone);
  console_.set_colours(foreground, colour::kBlack);
  show(column, text, last_column);
  WaitForKey(keyboard_);
}

bool StatusLine::question(std::string_view text) {
  Sound(speaker_, tones::kWarning);
  console_.set_colours(colour::kLightRed, colour::kBlack);
  // Integer division leaves an odd spare column on the right.
  const int left = (kLastColumn - int(text.size())) / 2;
  show(1, std::string(size_t(left), ' ') + std::string(text), kLastColumn);
  return AskYesNo(keyboard_);
}

}  // namespace kestrand
