// SPDX-License-Identifier: GPL-3.0-or-later
// What the editor tells a host it is reading keys for: its next command, a text field
// with the room left in it, or something else (the help page).
#include <gtest/gtest.h>

#include <vector>

#include "editor/editor_loop.h"
#include "machine/scan_codes.h"
#include "support/fresh_drawing.h"

namespace kestrand::testing {
namespace {

using machine::KeyReading;
using Kind = KeyReading::Kind;

TEST(KeyReading, TheEditorSaysWhetherItWaitsForACommandOrForText) {
  FreshDrawing fresh;
  std::vector<KeyReading> seen;
  fresh.host.on_poll = [&](machine::PollKind kind) {
    const KeyReading reading = fresh.pc.keyboard.reading();
    if (kind == machine::PollKind::Keyboard && fresh.pc.keyboard.buffer_empty() &&
        (seen.empty() || !(seen.back() == reading))) {
      seen.push_back(reading);
    }
  };
  // T with the cursor at pixel 320 opens a field of (636 - 320) / 8 = 39 columns; A and B
  // leave 37; Enter places the text; F1 shows the help page, which any key leaves.
  fresh.host.feed(fresh.pc.keyboard, {{'t', 0x14}, {'A', 0x1E}, {'B', 0x30}, {'\r', 0x1C},
                                      {0, machine::scan::kF1}, {' ', 0x39}});
  const ConfigStore config;
  bool printer_used = false;
  EditorSession session{fresh.pc, fresh.drawing, config, printer_used};
  EXPECT_THROW(EditorLoop(session), machine::PowerOff);
  const std::vector<KeyReading> expected = {
      {Kind::EditorCommand, 0}, {Kind::TextField, 39}, {Kind::TextField, 38}, {Kind::TextField, 37},
      {Kind::EditorCommand, 0}, {Kind::Other, 0},      {Kind::EditorCommand, 0},
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(fresh.pc.keyboard.reading(), (KeyReading{Kind::Other, 0}));
}

}  // namespace
}  // namespace kestrand::testing
