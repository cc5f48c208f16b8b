// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/console.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "machine/font.h"

namespace kestrand::machine {

namespace {

// Eight glyph lines as one number, line i in byte i counted from the low end.
uint64_t LinesWord(const uint8_t* lines) {
  uint64_t word;
  std::memcpy(&word, lines, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

uint8_t Attribute(int foreground, int background) {
  return uint8_t((foreground & 0x0F) | (background & 0x07) << 4);
}

}  // namespace

void Console::set_colours(int foreground, int background) {
  foreground_ = foreground & 0x0F;
  background_ = background & 0x07;
}

void Console::locate(int row, int column) {
  TextCursor& c = video_.cursor();
  c.row = std::clamp(row, 1, kTextRows) - 1;
  c.column = std::clamp(column, 1, kTextColumns) - 1;
  video_.touch();
}

int Console::row() const { return video_.cursor().row + 1; }
int Console::column() const { return video_.cursor().column + 1; }

void Console::put_cell(int row, int column, uint8_t character) {
  const uint8_t attribute = Attribute(foreground_, background_);
  if (!video_.graphics()) {
    video_.cell(row, column) = TextCell{character, attribute};
    return;
  }
  const int page = video_.active_page();
  const TextCell shown{character, attribute};
  if (video_.shows(page, row, column, shown)) return;
  const std::array<uint8_t*, 4> planes = video_.planes_for_cell(page, row, column, shown);
  // The glyph's lines 0-7 and 6-13 as two numbers, line i of each in its byte i, held in
  // registers across the planes: every character shown on the graphics screen comes here.
  const uint8_t* lines = kGlyphs[character].data();
  const uint64_t upper = LinesWord(lines), lower = LinesWord(lines + kCellHeightPx - 8);
  const size_t top = size_t(row) * kCellHeightPx * kBytesPerRow + size_t(column);
  for (int p = 0; p < 4; ++p) {
    // Glyph bits take this plane's bit of the foreground, the others the background's.
    const uint64_t bg = (background_ >> p & 1) ? ~uint64_t(0) : 0;
    const uint64_t differ = ((foreground_ ^ background_) >> p & 1) ? ~uint64_t(0) : 0;
    const uint64_t first = (upper & differ) ^ bg, last = (lower & differ) ^ bg;
    uint8_t* at = planes[size_t(p)] + top;
#pragma GCC unroll 8
    for (int line = 0; line < 8; ++line) at[line * kBytesPerRow] = uint8_t(first >> (8 * line));
#pragma GCC unroll 6
    for (int line = 8; line < kCellHeightPx; ++line) {
      at[line * kBytesPerRow] = uint8_t(last >> (8 * (line - (kCellHeightPx - 8))));
    }
  }
}

void Console::print(std::string_view bytes) {
  TextCursor& c = video_.cursor();
  for (char byte : bytes) {
    put_cell(c.row, c.column, uint8_t(byte));
    if (c.column < kTextColumns - 1) {
      ++c.column;
    } else if (c.row < kTextRows - 1) {
      c.column = 0;
      ++c.row;
    }
  }
  video_.touch();
}

void Console::new_line() {
  TextCursor& c = video_.cursor();
  c.column = 0;
  if (c.row < kTextRows - 1) ++c.row;
  video_.touch();
}

void Console::clear_screen() { clear_rows(1, kTextRows); locate(1, 1); }

void Console::clear_rows(int top, int bottom) {
  top = std::clamp(top, 1, kTextRows);
  bottom = std::clamp(bottom, 1, kTextRows);
  for (int r = top - 1; r < bottom; ++r) {
    for (int col = 0; col < kTextColumns; ++col) put_cell(r, col, ' ');
  }
  locate(top, 1);
}

void Console::show_cursor(bool visible) {
  video_.cursor().visible = visible;
  video_.touch();
}

void Console::set_cursor_shape(int start_line, int end_line) {
  // Shapes given for the 8-line cells of a colour card keep their distance from the
  // bottom of our 14-line cell, so an underline stays an underline.
  constexpr int kColourCardLines = 8;
  if (start_line < kColourCardLines && end_line < kColourCardLines) {
    start_line += kCellHeightPx - kColourCardLines;
    end_line += kCellHeightPx - kColourCardLines;
  }
  video_.cursor().start_line = uint8_t(std::clamp(start_line, 0, 31));
  video_.cursor().end_line = uint8_t(std::clamp(end_line, 0, 31));
  video_.touch();
}

uint8_t Console::character_at(int row, int column) const { return cell_at(row, column).character; }
uint8_t Console::attribute_at(int row, int column) const { return cell_at(row, column).attribute; }

const TextCell& Console::cell_at(int row, int column) const {
  const int r = std::clamp(row, 1, kTextRows) - 1, c = std::clamp(column, 1, kTextColumns) - 1;
  // Read through the constant video: asking for a writable cell forgets that it was drawn.
  const Video& video = video_;
  return video.graphics() ? video.graphics_cell(video.active_page(), r, c) : video.cell(r, c);
}

}  // namespace kestrand::machine
