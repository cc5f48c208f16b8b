// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawfile/file_picker.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "drawfile/directory_list.h"
#include "drawfile/picker_moves.h"
#include "machine/colours.h"
#include "ui/fit_text.h"
#include "ui/frame.h"
#include "ui/key.h"
#include "ui/mouse.h"
#include "ui/terminal.h"

namespace kestrand::drawfile {

namespace colour = machine::colour;
namespace {

// Shows the drawings and subdirectories of the current directory as a scrolling grid and reports
// how the user left it. FilePicker makes a new Picker for each directory, so list, selection and
// scroll position start afresh; run returns nullopt after walking into a directory to ask for the
// next one. Inside run, wait_for_key merges keyboard, wheel and mouse, and a double click comes
// out as Enter. index_ counts entries row by row through the whole list, and top_row_ is the first
// grid row in view.
constexpr int kFirstRow = 8, kFirstColumn = 4, kColumnWidth = 15;
constexpr int kPromptRow = 22, kChoiceColumn = 28, kChoiceWidth = 15;
constexpr int kMoreColumn = 67, kMoreAboveRow = 7, kMoreBelowRow = 22;
// 67 - 4 - 1 = 62 columns, which leaves one blank before the "PgUp more" mark on the same row.
constexpr int kUnlistedRow = 7, kUnlistedWidth = kMoreColumn - kFirstColumn - 1;
constexpr std::string_view kEmptyFolder = "This folder holds no drawings and no folders.";
constexpr std::string_view kParentEntry = "[..]";
// With its blanks and centred, the longest name starts at column 2, inside the frame.
constexpr size_t kLongestDirectoryShown = 74;
constexpr std::string_view kNameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789$#@!%()-{}'_`~^";
constexpr std::string_view kEntryMarks = ".[]";

bool NameCharacter(Key key) {
  return key.is_character() && kNameCharacters.find(char(key.character())) != std::string_view::npos;
}

// A blank is in neither set, so a click in the gap after a short name hits no entry.
bool ShownOnEntry(uint8_t c) {
  return kNameCharacters.find(char(c)) != std::string_view::npos || kEntryMarks.find(char(c)) != std::string_view::npos;
}

class Picker {
 public:
  explicit Picker(machine::Pc& pc) : pc_(pc), t_(TerminalOf(pc)), console_(pc.console) {}

  // One directory: nullopt when the user walked into another one.
  std::optional<PickResult> run(std::string& chosen) {
    draw_screen();
    for (;;) {
      show_selection(chosen);
      const Key key = wait_for_key(chosen).upper_case();
      HideMousePointer(t_.mouse);
      // The highlight comes off before the key is acted on, while index_ still names the old
      // entry; show_selection puts it back on the entry current by then.
      draw_entry(index_, colour::kGreen, colour::kBlack);
      if (key == keys::kEsc) {
        chosen.clear();
        return PickResult::Cancelled;
      }
      if (key == keys::kEnter) {
        // With an empty list chosen is empty too, and front() below needs a character.
        if (list_.empty()) continue;
        if (chosen.front() != '[') return PickResult::Chosen;
        enter_directory(chosen);
        return std::nullopt;
      }
      if (NameCharacter(key)) {
        // The key was made upper case above, so this first letter of a typed name is a capital.
        chosen = std::string(1, char(key.character()));
        return PickResult::Typed;
      }
      index_ = PickerMove(index_, count(), key);
      const int top = PickerTopRow(top_row_, index_);
      // A move within the view needs no full redraw, since the two entries involved are repainted
      // singly.
      if (top != top_row_) {
        top_row_ = top;
        draw_entries();
      }
    }
  }

 private:
  int count() const { return int(list_.size()); }
  // The entry at index kPickerColumns opens the second grid row: with top_row_ at 1 it lands on 8
  // + 1 - 1 = 8, the first screen row.
  int row_of(int i) const { return kFirstRow + i / kPickerColumns - top_row_; }
  int column_of(int i) const { return kFirstColumn + kColumnWidth * (i % kPickerColumns); }
  bool visible(int i) const { return i >= 0 && i < count() && row_of(i) >= kFirstRow && row_of(i) < kFirstRow + kPickerRows; }

  void draw_screen() {
    console_.clear_rows(5, 25);
    DrawLowerPanel(console_);
    // Read before anything is drawn from it, as draw_entries needs both the list and the unlisted
    // count.
    list_ = ListDirectory(pc_.dos, "*.KTR", true, &unlisted_);
    // A folder too deep for the panel shows as much of its name as keeps off the frame.
    const std::string directory = FitWithEllipsis(pc_.dos.current_directory(), kLongestDirectoryShown);
    console_.set_colours(colour::kRed, colour::kLightGrey);
    // Centred with its two blanks: a name of 7 characters starts at (80 - 9) / 2 = 35.
    console_.print_at(6, (80 - int(directory.size() + 2)) / 2, " " + directory + " ");
    console_.set_colours(colour::kCyan, colour::kBlack);
    console_.print_at(23, 4, "Type name and follow with `/D' to delete file.");
    console_.print_at(kPromptRow, 4, "FILE TO LOAD (no ext.)? ");
    draw_entries();
  }

  // The rows of entries in view, and what lies beyond them.
  void draw_entries() {
    console_.set_colours(colour::kGreen, colour::kBlack);
    // Blanked in full first, or a longer name from the previous view would show behind a shorter
    // one.
    for (int row = kFirstRow; row < kFirstRow + kPickerRows; ++row) console_.print_at(row, 2, std::string(78, ' '));
    for (int i = 0; i < count(); ++i) {
      if (visible(i)) console_.print_at(row_of(i), column_of(i), list_[size_t(i)]);
    }
    const bool more_above = top_row_ > 0;
    // The left side is the first index past the view; when it equals count(), the last entry is in
    // view and no mark is due.
    const bool more_below = (top_row_ + kPickerRows) * kPickerColumns < count();
    console_.set_colours(colour::kCyan, colour::kBlack);
    // The blanks are as wide as the mark, 11 columns, so they wipe it out.
    console_.print_at(kMoreAboveRow, kMoreColumn, more_above ? "\x18 PgUp more" : "           ");
    console_.print_at(kMoreBelowRow, kMoreColumn, more_below ? "\x19 PgDn more" : "           ");
    if (unlisted_ > 0) console_.print_at(kUnlistedRow, kFirstColumn, UnlistedLine(unlisted_));
    // Only the way up, or not even that: say so where the entries would be.
    if (list_.empty() || (count() == 1 && list_.front() == kParentEntry))
      console_.print_at(kFirstRow + count(), kFirstColumn, kEmptyFolder);
  }

  // Every other host name shows under a short name; these would go missing without a word.
  static std::string UnlistedLine(int count) {
    std::string line = std::to_string(count) +
                       (count == 1 ? " not shown: a host name" : " not shown: host names") +
                       " of only blanks and dots";
    line.resize(kUnlistedWidth, ' ');
    return line;
  }

  void draw_entry(int i, int foreground, int background) {
    if (!visible(i)) return;
    console_.set_colours(foreground, background);
    console_.print_at(row_of(i), column_of(i), list_[size_t(i)]);
  }

  // Keeps chosen equal to the highlighted entry, which run relies on when Enter arrives. Repaints
  // after the first hide the mouse pointer beforehand, and it is shown again here as the last
  // step.
  void show_selection(std::string& chosen) {
    chosen = list_.empty() ? std::string() : list_[size_t(index_)];
    draw_entry(index_, colour::kBlack, colour::kGreen);
    console_.set_colours(colour::kLightRed, colour::kBlack);
    std::string shown = chosen;
    // Padded to 15 columns to cover the previous name; the max keeps a longer one from being cut.
    shown.resize(std::max(shown.size(), size_t(kChoiceWidth)), ' ');
    console_.print_at(kPromptRow, kChoiceColumn, shown);
    console_.new_line();
    ShowMousePointer(t_.mouse);
  }

  // The entry under the pointer, when it points at the text of one.
  std::optional<int> hit() {
    const int row = MousePosition(t_.mouse, t_.video, Axis::Y);
    const int column = MousePosition(t_.mouse, t_.video, Axis::X);
    const int r = row - kFirstRow;
    if (r < 0 || r >= kPickerRows || column < kFirstColumn) return std::nullopt;
    const int k = (column - kFirstColumn) / kColumnWidth;
    // Row 9, column 20 with top_row_ 0 gives r = 1 and k = 16 / 15 = 1, so index kPickerColumns +
    // 1.
    const int i = kPickerColumns * (r + top_row_) + k;
    if (k >= kPickerColumns || i >= count() || !ShownOnEntry(console_.character_at(row, column))) return std::nullopt;
    return i;
  }

  // The wheel scrolls the view by rows; the selection stays in it.
  void scroll(int rows, std::string& chosen) {
    const PickerView view = PickerScroll({top_row_, index_}, count(), rows);
    if (view == PickerView{top_row_, index_}) return;
    HideMousePointer(t_.mouse);
    // Must precede the changes to index_ and top_row_, from which draw_entry works out where the
    // old highlight is.
    draw_entry(index_, colour::kGreen, colour::kBlack);
    index_ = view.index;
    if (view.top_row != top_row_) {
      top_row_ = view.top_row;
      draw_entries();
    }
    show_selection(chosen);
  }

  Key wait_for_key(std::string& chosen) {
    for (;;) {
      std::optional<Key> key = ReadKey(t_.keyboard);
      if (const int turned = t_.mouse.wheel_turned()) scroll(turned, chosen);
      if (MouseButton(t_.mouse, machine::MouseButtonId::Left)) {
        if (const std::optional<int> i = hit()) {
          HideMousePointer(t_.mouse);
          draw_entry(index_, colour::kGreen, colour::kBlack);
          index_ = *i;
          show_selection(chosen);
          // One press only moves the selection; a second one becomes Enter, replacing any key read
          // in this pass, so run opens files and directories in one place.
          if (MousePressedAgain(t_.mouse, t_.clock)) {
            key = keys::kEnter;
            // A button still held from the double click would drag the cursor of the
            // drawing it opens.
            while (MouseButton(t_.mouse, machine::MouseButtonId::Left)) {
            }
          }
        }
      }
      if (key) return *key;
    }
  }

  void enter_directory(const std::string& entry) {
    // "[SUB]" loses its brackets. Below C:\DRAW this gives "C:\DRAW\SUB"; at a root "C:\" the join
    // gives "C:\\SUB", and the loop reduces the doubled backslash to one.
    std::string path = pc_.dos.current_directory() + "\\" + entry.substr(1, entry.size() - 2);
    for (size_t at = path.find("\\\\"); at != std::string::npos; at = path.find("\\\\")) path.erase(at, 1);
    pc_.dos.change_directory(path);
  }

  machine::Pc& pc_;
  Terminal t_;
  machine::Console& console_;
  std::vector<std::string> list_;
  // Stays 0 for an empty list, where it names no entry, so list_ may be indexed with it only after
  // a check.
  int index_ = 0;
  int top_row_ = 0;
  int unlisted_ = 0;
};

}  // namespace

PickResult FilePicker(machine::Pc& pc, std::string& chosen) {
  for (;;) {
    if (const std::optional<PickResult> result = Picker(pc).run(chosen)) return *result;
  }
}

}  // namespace kestrand::drawfile
