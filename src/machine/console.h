// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string_view>

#include "machine/video.h"

namespace kestrand::machine {

// BIOS text output on the current screen, text or graphics, with a current colour pair
// and cursor. Rows and columns are 1-based here, as the program speaks of them.
// The screen never scrolls: writing past column 80 continues on the next row, and on the
// last row the cursor stays in column 80.
class Console {
 public:
  explicit Console(Video& video) : video_(video) {}

  void set_colours(int foreground, int background);
  int foreground() const { return foreground_; }
  int background() const { return background_; }

  void locate(int row, int column);
  int row() const;
  int column() const;

  // Writes bytes (code page 437) at the cursor in the current colours and moves it on.
  // On the graphics screen a cell's glyph pixels take the foreground and the rest of the
  // 8 x 14 cell the background, in all four planes of the active page.
  void print(std::string_view bytes);
  void print_at(int row, int column, std::string_view bytes) {
    locate(row, column);
    print(bytes);
  }
  void new_line();  // column 1 of the next row (stays on row 25)

  void clear_screen();                 // whole screen in the background colour, cursor home
  void clear_rows(int top, int bottom);  // rows top..bottom, cursor to (top, 1)

  void show_cursor(bool visible);
  void set_cursor_shape(int start_line, int end_line);

  // What the screen shows at a cell (on the graphics screen: what was last written there).
  uint8_t character_at(int row, int column) const;
  uint8_t attribute_at(int row, int column) const;

 private:
  void put_cell(int row, int column, uint8_t character);  // 0-based, current colours
  const TextCell& cell_at(int row, int column) const;     // 1-based
  Video& video_;
  int foreground_ = 7;
  int background_ = 0;
};

}  // namespace kestrand::machine
