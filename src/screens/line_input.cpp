#include "screens/line_input.h"

#include <algorithm>
#include <string_view>

#include "editor/keys.h"

namespace kestrand {
namespace {

constexpr int16_t kBackspace = 8, kEsc = 27;
constexpr int16_t kLeft = -75, kRight = -77, kHome = -71, kEnd = -79, kInsert = -82, kDelete = -83;
constexpr int kMarkRowPx = 349;
constexpr uint8_t kMarkColour = 10;

class Field {
 public:
  Field(Program& p, const std::string& text, int first, int last)
      : p_(p), console_(p.pc.console), first_(first), width_(last - first + 1),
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

  // The graphics screen shows no text cursor, so a line under the cell marks it. It is
  // given in screen pixels and converted into the editor's logical window, if any.
  void mark(int pos, uint8_t colour) {
    platform::Graphics& graphics = p_.pc.graphics;
    const int x = 8 * (first_ + pos - 2);
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    graphics.to_logical(x, kMarkRowPx, x1, y1);
    graphics.to_logical(x + 8, kMarkRowPx, x2, y2);
    graphics.line(x1, y1, x2, y2, colour);
  }

  std::string text() const {
    const size_t last = chars_.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : chars_.substr(0, last + 1);
  }

 private:
  Program& p_;
  platform::Console& console_;
  int first_;
  int width_;
  std::string chars_;
  int row_;
};

std::string ReadKey(Program& p, Field& field, int pos) {
  const bool graphics = p.pc.video.graphics();
  std::string key;
  do {
    key = p.pc.keyboard.read();
    if (graphics) field.mark(pos, kMarkColour);
  } while (key.empty());
  if (graphics) field.mark(pos, 0);
  return key;
}

}  // namespace

// A field with no columns ends at once as if cancelled, which is what its callers expect
// when nothing fits; an initial text longer than the field is cut to the field.
void LineInput(Program& p, std::string& text, int16_t firstColumn, int16_t lastColumn,
               int16_t& ExitKey) {
  if (lastColumn < firstColumn) {
    ExitKey = kEsc;
    return;
  }
  platform::Console& console = p.pc.console;
  Field field(p, text, firstColumn, lastColumn);
  const int w = field.width();
  int pos = std::clamp(console.column() - firstColumn + 1, 1, w);
  if (text.size() == 1) ++pos;
  field.write_from(1);

  bool insert = false;
  for (;;) {
    field.locate(pos);
    console.show_cursor(true);
    const std::string key = ReadKey(p, field, pos);
    ExitKey = KeyCodeOf(key, false);
    // A one-character text may start the cursor just behind a full field; there,
    // characters and deletions have no place to go and change nothing.
    if (ExitKey == kBackspace) {
      --pos;
      console.show_cursor(false);
      if (pos > 0) {
        if (insert) field.remove_at(pos); else field.at(pos) = ' ';
        field.write_from(pos);
      }
    } else if (ExitKey >= 32 && ExitKey <= 254) {
      console.show_cursor(false);
      if (field.holds(pos)) {
        if (insert) {
          field.insert_at(pos, char(ExitKey));
          field.write_from(pos);
        } else {
          field.at(pos) = char(ExitKey);
          field.write_at(pos);
        }
      }
      ++pos;
    } else if (ExitKey == kLeft) {
      --pos;
    } else if (ExitKey == kRight) {
      ++pos;
    } else if (ExitKey == kHome) {
      pos = 1;
    } else if (ExitKey == kEnd) {
      pos = field.end_position();
    } else if (ExitKey == kInsert) {
      insert = !insert;
      if (insert) console.set_cursor_shape(3, 7); else console.set_cursor_shape(6, 7);
    } else if (ExitKey == kDelete) {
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
  text = field.text();
}

}  // namespace kestrand
