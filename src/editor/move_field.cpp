// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/move_field.h"

#include "editor/key_map.h"
#include "machine/colours.h"
#include "ui/status_line.h"

namespace kestrand {

namespace colour = machine::colour;
namespace {

constexpr std::string_view kPrompt = "Move: 12'6 then an arrow, or 12'6<45 Enter";
constexpr int kFieldColumn = kMovePromptColumn + int(kPrompt.size()) + 2;
constexpr size_t kFieldWidth = size_t(kLastColumn - kFieldColumn);  // up to column 79
// The graphics screen shows no text cursor: the next place to type is marked instead.
constexpr char kTypingMark = '_';

void ShowField(StatusLine& row, const std::string& text) {
  std::string shown = text;
  if (shown.size() < kFieldWidth) shown += kTypingMark;
  row.show(kFieldColumn, shown, kLastColumn - 1);
}

}  // namespace

bool IsDirectionKey(Key key) { return EditorKeyCommand(key).command == EditorCommand::UnitMove; }

MoveFieldResult RunMoveField(machine::Pc& pc) {
  machine::Console& console = pc.console;
  StatusLine row(pc);
  console.set_colours(colour::kLightRed, colour::kBlack);
  row.show(1, "", kLastColumn - 1);
  row.show(kMovePromptColumn, kPrompt);
  console.set_colours(colour::kGreen, colour::kBlack);

  MoveFieldResult field;
  // A text field to the hosts: a paste goes in, a Mac's Option types.
  const machine::ReadingKeys reading(pc.keyboard, {machine::KeyReading::Kind::TextField, int(kFieldWidth)});
  for (;;) {
    ShowField(row, field.text);
    pc.keyboard.set_reading({machine::KeyReading::Kind::TextField, int(kFieldWidth - field.text.size())});
    const Key key = WaitForKey(pc.keyboard);
    if (key == keys::kEnter || key == keys::kEsc || IsDirectionKey(key)) {
      field.exit_key = key;
      break;
    }
    if (key == keys::kBackspace) {
      if (!field.text.empty()) field.text.pop_back();
    } else if (key.is_character() && key.character() >= ' ' && key.character() < 127) {
      if (field.text.size() < kFieldWidth) field.text += char(key.character());
    }
  }
  console.set_colours(colour::kRed, colour::kBlack);
  return field;
}

}  // namespace kestrand
