// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/line_input.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "machine/colours.h"

namespace kestrand {
namespace {

constexpr int kMarkRowPx = machine::kScreenHeightPx - 1;
constexpr uint8_t kMarkColour = machine::colour::kLightGreen;
constexpr int kMarkWidthPx = 9;

class Field {
 public:
  Field(Terminal& t, const std::string& text, int first, int last)
      : graphics_(t.graphics), console_(t.console), first_(first), width_(last - first + 1),
        chars_(text.substr(0, size_t(width_))), row_(console_.row()) {
    chars_.resize(size_t(width_), ' ');
  }

  int width() const { return width_; }
  bool holds(int pos) const { return pos >= 1 && pos <= width_; }
  char& at(int pos) { return chars_[size_t(pos - 1)]; }

  void remove_at(int pos) {
    chars_.erase(size_t(pos - 1), 1);
    chars_.push_back(' ');
  }
  void insert_at(int pos, char c) {
    chars_.insert(size_t(pos - 1), 1, c);
    chars_.pop_back();
  }

  // One past the last non-blank character, kept inside the field.
  int end_position() const {
    const size_t last = chars_.find_last_not_of(' ');
    const int pos = last == std::string::npos ? 1 : int(last) + 2;
    return std::min(pos, width_);
  }

  void locate(int pos) { console_.locate(row_, first_ + pos - 1); }
  // Leaves the console's cursor behind what it wrote, where a later call starts from.
  void write_from(int pos) {
    locate(pos);
    console_.print(std::string_view(chars_).substr(size_t(pos - 1)));
  }
  void write_at(int pos) {
    locate(pos);
    console_.print(std::string_view(chars_).substr(size_t(pos - 1), 1));
  }

  // The graphics screen shows no text cursor, so a line under the cell marks it. Glyphs
  // draw on that row too, so the mark is laid on and taken off by exclusive-or, which
  // gives back every pixel it covered. It is given in screen pixels and converted into
  // the editor's logical window, if any.
  void toggle_mark(int pos) {
    machine::Graphics& graphics = graphics_;
    const int x = 8 * (first_ + pos - 2);
    const int width = std::min(kMarkWidthPx, machine::kScreenWidthPx - x);
    if (x < 0 || width <= 0) return;
    std::vector<uint8_t> block(machine::Graphics::block_size(width, 1), 0);
    block[0] = uint8_t(width);
    block[2] = 1;
    // Rows of the block hold the planes in the order 3, 2, 1, 0.
    const size_t row_bytes = size_t(width + 7) / 8;
    for (int plane = 0; plane < 4; ++plane) {
      if (!(kMarkColour >> plane & 1)) continue;
      for (int i = 0; i < width; ++i) block[4 + size_t(3 - plane) * row_bytes + size_t(i / 8)] |= uint8_t(0x80 >> (i % 8));
    }
    const machine::LogicalPoint at = graphics.to_logical(x, kMarkRowPx);
    graphics.put_block(at.x, at.y, block, machine::PutMode::Xor);
  }

  std::string text() const {
    const size_t last = chars_.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : chars_.substr(0, last + 1);
  }

 private:
  machine::Graphics& graphics_;
  machine::Console& console_;
  int first_;
  int width_;
  std::string chars_;
  int row_;
};

Key ReadFieldKey(Terminal& t, Field& field, int pos) {
  const bool graphics = t.video.graphics();
  if (graphics) field.toggle_mark(pos);
  std::optional<Key> key;
  do {
    key = ReadKey(t.keyboard);
  } while (!key);
  if (graphics) field.toggle_mark(pos);
  return *key;
}

}  // namespace

// A field with no columns ends at once as if cancelled, which is what its callers expect
// when nothing fits; an initial text longer than the field is cut to the field.
LineInputResult LineInput(Terminal& t, const std::string& text, int first_column, int last_column) {
  if (last_column < first_column) return {text, keys::kEsc};
  machine::Console& console = t.console;
  Field field(t, text, first_column, last_column);
  const int w = field.width();
  int pos = std::clamp(console.column() - first_column + 1, 1, w);
  if (text.size() == 1) ++pos;
  field.write_from(1);

  bool insert = false;
  Key ExitKey;
  machine::ReadingKeys reading(t.keyboard, {machine::KeyReading::Kind::TextField, 0});
  for (;;) {
    field.locate(pos);
    console.show_cursor(true);
    t.keyboard.set_reading({machine::KeyReading::Kind::TextField, std::max(w - pos + 1, 0)});
    ExitKey = ReadFieldKey(t, field, pos);
    // A one-character text may start the cursor just behind a full field; there,
    // characters and deletions have no place to go and change nothing.
    if (ExitKey == keys::kBackspace) {
      --pos;
      console.show_cursor(false);
      if (pos > 0) {
        if (insert) field.remove_at(pos); else field.at(pos) = ' ';
        field.write_from(pos);
      }
    } else if (ExitKey.code() >= 32 && ExitKey.code() <= 254) {
      console.show_cursor(false);
      if (field.holds(pos)) {
        if (insert) {
          field.insert_at(pos, char(ExitKey.character()));
          field.write_from(pos);
        } else {
          field.at(pos) = char(ExitKey.character());
          field.write_at(pos);
        }
      }
      ++pos;
    } else if (ExitKey == keys::kLeft) {
      --pos;
    } else if (ExitKey == keys::kRight) {
      ++pos;
    } else if (ExitKey == keys::kHome) {
      pos = 1;
    } else if (ExitKey == keys::kEnd) {
      pos = field.end_position();
    } else if (ExitKey == keys::kIns) {
      insert = !insert;
      if (insert) console.set_cursor_shape(3, 7); else console.set_cursor_shape(6, 7);
    } else if (ExitKey == keys::kDel) {
      console.show_cursor(false);
      if (field.holds(pos)) {
        field.remove_at(pos);
        field.write_from(pos);
      }
    } else {
      break;
    }
    if (!field.holds(pos)) break;
  }
  console.show_cursor(false);
  return {field.text(), ExitKey};
}

}  // namespace kestrand
