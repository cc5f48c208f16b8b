// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu_select.h"

#include <cctype>
#include <optional>

#include "ui/key.h"
#include "ui/mouse.h"

namespace kestrand {
namespace {

class Menu {
 public:
  Menu(machine::Console& console, const std::vector<int16_t>& columns, const std::vector<std::string>& texts)
      : console_(console),
        columns_(columns),
        texts_(texts),
        row_(console_.row()),
        foreground_(console_.foreground()),
        background_(console_.background()) {}

  int count() const { return int(texts_.size()); }
  int row() const { return row_; }
  const std::string& text(int i) const { return texts_[size_t(i)]; }

  // The cell of an item: a blank, its text, a blank.
  bool cell_holds(int i, int column) const {
    const int first = columns_[size_t(i)];
    return first <= column && column <= first + int(text(i).size()) + 1;
  }

  // The highlight exchanges the normal colours; the console keeps only the low three
  // bits of a background, as the text screen shows it.
  void draw_item(int i, bool highlighted) {
    if (highlighted) console_.set_colours(background_, foreground_);
    console_.locate(row_, columns_[size_t(i)]);
    console_.print(" " + text(i) + " ");
    normal_colours();
  }

  void draw_all(int sel) {
    for (int i = 0; i < count(); ++i) draw_item(i, false);
    draw_item(sel, true);
  }

  void normal_colours() { console_.set_colours(foreground_, background_); }

 private:
  machine::Console& console_;
  const std::vector<int16_t>& columns_;
  const std::vector<std::string>& texts_;
  int row_;
  int foreground_, background_;
};

// Polls keyboard and mouse until a key arrives; holding the left button on an item
// highlights it, and a second press within the click window stands for Enter.
std::optional<Key> WaitForChoice(Terminal& t, Menu& menu, int& sel, const std::function<bool()>& interrupted) {
  for (;;) {
    // Before the next key is read, so that none is lost to the interruption.
    if (interrupted && interrupted()) return std::nullopt;
    std::optional<Key> key = ReadKey(t.keyboard);
    if (MouseButton(t.mouse, machine::MouseButtonId::Left) &&
        MousePosition(t.mouse, t.video, Axis::Y) == menu.row()) {
      const int x = MousePosition(t.mouse, t.video, Axis::X);
      for (int i = 0; i < menu.count(); ++i) {
        if (!menu.cell_holds(i, x)) continue;
        HideMousePointer(t.mouse);
        menu.draw_item(sel, false);
        sel = i;
        menu.draw_item(i, true);
        ShowMousePointer(t.mouse);
        if (MousePressedAgain(t.mouse, t.clock)) key = keys::kEnter;
      }
    }
    if (key) return *key;
  }
}

// The first item whose text begins with the key, both upper-cased ("cm" answers to C);
// extended keys never match.
int FirstLetterMatch(const Menu& menu, Key key) {
  if (!key.is_character()) return -1;
  const char letter = char(key.upper_case().character());
  for (int i = 0; i < menu.count(); ++i) {
    if (!menu.text(i).empty() && std::toupper(static_cast<unsigned char>(menu.text(i)[0])) == letter) return i;
  }
  return -1;
}

}  // namespace

std::optional<size_t> MenuSelect(Terminal& t, const std::vector<int16_t>& item_columns,
                                 const std::vector<std::string>& item_texts,
                                 const std::function<bool()>& interrupted) {
  t.console.show_cursor(false);
  Menu menu(t.console, item_columns, item_texts);
  if (menu.count() == 0) return std::nullopt;
  int sel = 0;
  for (;;) {
    if (sel == menu.count()) sel = 0;
    if (sel == -1) sel = menu.count() - 1;
    menu.draw_all(sel);
    // Two shows, so that a pointer hidden twice before still appears; extra shows are harmless.
    ShowMousePointer(t.mouse);
    ShowMousePointer(t.mouse);

    const std::optional<Key> waited = WaitForChoice(t, menu, sel, interrupted);
    HideMousePointer(t.mouse);
    if (!waited) return std::nullopt;
    const Key key = *waited;

    if (const int match = FirstLetterMatch(menu, key); match >= 0) {
      menu.draw_all(match);
      return size_t(match);
    }
    if (key == keys::kTab || key == keys::kRight) {
      ++sel;
    } else if (key == keys::kShiftTab || key == keys::kLeft) {
      --sel;
    } else if (key == keys::kEnter) {
      return size_t(sel);
    } else if (key == keys::kEsc) {
      return std::nullopt;
    }
  }
}

}  // namespace kestrand
