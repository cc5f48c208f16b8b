// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak/script_generator.h"

#include <array>
#include <iterator>
#include <random>
#include <string_view>

namespace kestrand::testing {

namespace {

// Names the file prompts are offered: drawings on the soak drive (LOCKED is read-only),
// new ones, and names DOS refuses.
constexpr std::array<std::string_view, 12> kNames = {
    "PLAN", "ROOM.KTR", "LOCKED", "NEW1", "A:PLAN", "C:\\NOWHERE\\X", "A*B", "CON", "..", "VERYLONGNAME1", "X.Y.Z", "",
};
// Widths on both sides of the dialog's limits of 2 and 999, with a fraction and text that is no
// number.
constexpr std::array<std::string_view, 9> kWidths = {"16", "999", "2", "10", "1", "1000", "abc", "-5", "12.5"};
// The array size must match the list: a size too large leaves empty names at the end, and key()
// would write them as lines without a key. Adding or removing entries also changes the scripts
// that known seeds give.
constexpr std::array<std::string_view, 41> kEditorKeys = {
    "L", "B", "D", "E", "X", "M", "*", "C", "P", "S", "R", "G", "H", "U", "W", "=",
    "0", "1", "5", "9", "Space", "Backspace", "Tab", "Shift-Tab", "Up", "Down", "Left", "Right", "Home", "End",
    "PgUp", "PgDn", "Ins", "Del", "Enter", "Esc", "Q", "N", "Y", "F6", "F12",
};
constexpr std::array<std::string_view, 6> kMenuKeys = {"Up", "Down", "Enter", "Esc", "Home", "End"};

// Each action draws from random_ and appends its lines to out_. The script depends on the order of
// the draws, so an extra draw anywhere shifts what follows it.
class Generator {
 public:
  explicit Generator(uint64_t seed) : random_(seed) {}

  // out_ is not cleared, so a Generator is good for one script.
  std::string script(int actions) {
    for (int i = 0; i < actions; ++i) action();
    // Nothing left held, so the last loop reading the mouse can end.
    line("release left");
    line("release right");
    line("shift up");
    return out_;
  }

 private:
  // Gives 0 to n - 1; n must be at least 1. The standard leaves the distribution's algorithm open,
  // so a seed repeats its script only with the same standard library.
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  // chance(70) is true for draws 0 to 69, and chance(0) would never be.
  bool chance(int percent) { return below(100) < percent; }
  // The list must not be empty, since below(0) has no valid range.
  template <typename List>
  std::string_view pick(const List& list) {
    return list[size_t(below(int(std::size(list))))];
  }
  void line(std::string_view text) {
    out_ += text;
    out_ += '\n';
  }
  void key(std::string_view name) {
    out_ += "key ";
    out_ += name;
    out_ += '\n';
  }
  void type(std::string_view text) {
    // An empty text writes no line, so the empty entry of kNames leaves the prompt as the
    // Backspaces left it.
    if (text.empty()) return;
    out_ += "type ";
    out_ += text;
    out_ += '\n';
  }
  void wait(int ms) { line("wait " + std::to_string(ms)); }
  // x runs from -30 to 669 and y from -15 to 364, past all four edges of the 640 by 350 screen.
  void mouse() { line("mouse " + std::to_string(below(700) - 30) + " " + std::to_string(below(380) - 15)); }

  // Sixteen equally likely draws, three of them for a plain editor key. Nothing tracks which
  // screen is showing, so keys meant for one screen may well land on another.
  void action() {
    switch (below(16)) {
      case 0: new_drawing(); break;
      case 1: key(pick(kMenuKeys)); break;
      case 2: key(pick(std::array<std::string_view, 3>{"L", "S", "N"})); break;  // the opening menu's letters
      case 3:
      case 4:
      case 5: key(pick(kEditorKeys)); break;
      case 6: alt_ctrl_or_function_key(); break;
      case 7: drag(); break;
      case 8: clicks(); break;
      case 9: freehand(); break;
      case 10: text(); break;
      case 11: help(); break;
      case 12: file_key(); break;
      case 13: print(); break;
      // Mostly under half a second; one wait in twenty lasts from 10 seconds to just over an hour.
      case 14: wait(chance(95) ? below(500) : 10'000 + below(3'600'000)); break;
      default: typing(); break;
    }
  }

  void new_drawing() {
    key("N");
    type(pick(kWidths));
    key(chance(90) ? "Enter" : "Esc");
    key(pick(std::array<std::string_view, 5>{"F", "I", "Down", "Enter", "Esc"}));
    // Without the Space, in three runs of ten, the next action meets whatever the dialog is
    // showing.
    if (chance(70)) key("Space");
    wait(100);
  }

  void alt_ctrl_or_function_key() {
    const int n = below(3);
    if (n == 0) key("Alt-" + std::string(1, char(chance(70) ? 'A' + below(26) : '0' + below(10))));
    else if (n == 1) key("Ctrl-" + std::string(1, char('A' + below(26))));
    else key("F" + std::to_string(1 + below(12)));
  }

  void some_keys(int most) {
    for (int i = below(most + 1); i > 0; --i) key(pick(kEditorKeys));
  }

  // The Shift and button choices are kept in variables so that what was pressed is also what is
  // let go.
  void drag() {
    const bool shift = chance(20);
    if (shift) line("shift down");
    mouse();
    const bool left = chance(60);
    line(left ? "press left" : "press right");
    wait(350 + below(200));
    for (int i = below(5); i >= 0; --i) {
      mouse();
      // At most five rounds of two keys, ten in all. Raising either bound eats into the room left
      // in the keyboard buffer.
      if (chance(20)) some_keys(2);
      wait(below(80));
    }
    line(left ? "release left" : "release right");
    wait(below(100));
    if (shift) line("shift up");
  }

  void clicks() {
    const bool shift = chance(30);
    if (shift) line("shift down");
    mouse();
    const std::string click = chance(70) ? "click left" : "click right";
    line(click);
    // The second click uses the same button and follows within 60 ms, a double click; the longer
    // wait below parts the pair from the next action.
    if (chance(60)) {
      wait(below(60));
      line(click);
    }
    wait(300 + below(200));
    if (shift) line("shift up");
  }

  // A right click, then the same button pressed again 20 to 49 ms later and held through one to
  // six moves. The short gap is what joins click and press.
  void freehand() {
    mouse();
    line("click right");
    wait(20 + below(30));
    line("press right");
    wait(300 + below(200));
    for (int i = below(6); i >= 0; --i) {
      mouse();
      wait(below(60));
    }
    line("release right");
    wait(50);
  }

  void text() {
    key("T");
    static constexpr std::string_view kTexts[] = {"ap", "$Q_gjpqy", "Kitchen 12'6\"", "x", "  ", "#hash",
                                                 "A very long label that is longer than the field allows"};
    type(pick(kTexts));
    for (int i = below(3); i > 0; --i) key(pick(std::array<std::string_view, 6>{"Left", "Home", "End", "Ins", "Del", "b"}));
    key(chance(80) ? "Enter" : "Esc");
  }

  void help() {
    key("F1");
    wait(below(200));
    key(pick(kEditorKeys));
  }

  // Save, save as, load and new from the editor's file keys, and the opening menu's Load
  // Drawing, with names and the picker's keys.
  void file_key() {
    key(pick(std::array<std::string_view, 5>{"F2", "F3", "F4", "F5", "L"}));
    for (int i = below(4); i > 0; --i) key(pick(std::array<std::string_view, 6>{"Down", "Up", "PgDn", "Tab", "Right", "Y"}));
    if (chance(70)) {
      // Twelve Backspaces empty a field holding up to a full DOS name: eight characters, the dot
      // and three more.
      for (int i = 0; i < 12; ++i) key("Backspace");
      type(pick(kNames));
    }
    key(chance(75) ? "Enter" : "Esc");
    // Answers a question that may not have come up; the key then goes to the screen behind.
    if (chance(50)) key(pick(std::array<std::string_view, 4>{"Y", "N", "Enter", "Esc"}));
  }

  // F10 and the opening menu's Set Up, with the quality and the printer codes' keys.
  void print() {
    if (chance(70)) {
      key("F10");
      key(pick(std::array<std::string_view, 5>{"D", "Q", "1", "2", "Enter"}));
      if (chance(40)) key("Esc");
    } else {
      key("S");
      // Up to five keys, so Set Up may be left at any stage, by Esc or with Enter.
      for (int i = below(6); i > 0; --i) key(pick(std::array<std::string_view, 9>{"Down", "Up", "Enter", "2", "7", "Y", "N", "Tab", "Backspace"}));
      key(chance(60) ? "Esc" : "Enter");
    }
  }

  void typing() {
    static constexpr std::string_view kTyped[] = {"16", "abc", "PLAN", "1234567890", "~!@", "é"};
    type(pick(kTyped));
  }

  std::mt19937_64 random_;
  std::string out_;
};

}  // namespace

// A fresh Generator for each call, so no earlier script influences this one.
std::string RandomScript(uint64_t seed, int actions) { return Generator(seed).script(actions); }

}  // namespace kestrand::testing
