// SPDX-License-Identifier: GPL-3.0-or-later
// Fills, undo and help reached through the editor loop by scripted keys.
#include <gtest/gtest.h>

#include <string>

#include "support/fresh_drawing.h"

namespace kestrand::testing {
namespace {

// The editor on a fresh 16-foot drawing, as start-up enters it after the opening menu.
host::ScriptRun RunFreshEditor(const std::string& script) {
  EditorRun editor = RunEditor(script);
  EXPECT_EQ(editor.run.exit_code, 0) << editor.run.message;
  return std::move(editor.run);
}

bool Drawn(const host::ScriptRun& run, float x, float y) {
  const machine::PixelPoint px = run.pc->graphics.to_pixel(x, y);
  return PlaneBit(run.pc->video, px.x, px.y);
}

// A box from the centre (96, 73) to (120, 97), then the cursor inside it at (108, 85).
const std::string kBoxThenInside = "key Right\nkey Right\nkey Down\nkey Down\nkey B\nkey Left\nkey Up\n";

TEST(EditorFillUndo, BackspaceTakesBackTheFillThenTheBox) {
  struct Case {
    const char* keys;
    bool inside, edge;
  };
  const Case cases[] = {
      {"key Alt-1\n", true, true},
      {"key Alt-1\nkey Backspace\n", false, true},
      {"key Alt-1\nkey Backspace\nkey Backspace\n", false, false},
      {"key Alt-1\nkey Backspace\nkey Backspace\nkey Backspace\n", true, true},  // round to the newest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const host::ScriptRun run = RunFreshEditor(kBoxThenInside + c.keys);
    EXPECT_EQ(Drawn(run, 108, 85), c.inside);
    EXPECT_EQ(Drawn(run, 100, 90), c.inside);
    EXPECT_EQ(Drawn(run, 120, 85), c.edge);
  }
}

TEST(EditorHelp, TheKeyThatLeavesHelpIsNotACommand) {
  // L with the start point at the cursor draws one pixel there.
  EXPECT_FALSE(Drawn(RunFreshEditor("key F1\nkey L\n"), 96, 73));
  EXPECT_TRUE(Drawn(RunFreshEditor("key F1\nkey x\nkey L\n"), 96, 73));
}

}  // namespace
}  // namespace kestrand::testing
