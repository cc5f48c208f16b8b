// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/script_run.h"
#include "host/sdl/window/window_fixture.h"
#include "host/sdl/window/xdnd_drop.h"

namespace kestrand::testing {
namespace {

using WindowDrop = WindowFixture;

// Drawings dropped from a file manager: the first .KTR opens in place, on the opening
// screen at once and in the editor once the user agrees to lose the unsaved changes.
TEST_F(WindowDrop, TheFirstDrawingDroppedOpensAskingFirstAboutUnsavedChanges) {
  TempFolder made;
  const auto run = RunOnDrive(made, NewDrawingKeys() + "key Right\nkey Down\nkey B\nkey F3\ntype room\nkey Enter\n");
  ASSERT_EQ(run.exit_code, 0) << run.message;
  std::filesystem::copy_file(made / "ROOM.KTR", folder / "ROOM.KTR");
  std::ofstream(folder / "NOTES.TXT") << "not a drawing";

  const auto title = [&] { return desktop->xdotool("getwindowname " + window).value_or(""); };
  const Place place = window_place();
  const auto drop = [&] {
    return DropFiles(desktop->display(), std::stoul(window), place.x + place.width / 2, place.y + place.height / 2,
                     {folder / "NOTES.TXT", folder / "ROOM.KTR"});
  };
  ASSERT_TRUE(drop()) << "the window took no drop";
  ASSERT_TRUE(WaitFor(10, [&] { return title() == "ROOM.KTR - Kestrand\n"; })) << title();

  keys("Right l");
  ASSERT_TRUE(WaitFor(10, [&] { return title() == "ROOM.KTR * - Kestrand\n"; })) << title();
  ASSERT_TRUE(drop());
  keys("n");  // keep the changes
  screenshot();
  // The title names the screenshot for a few seconds, then the drawing again.
  EXPECT_TRUE(WaitFor(10, [&] { return title().find("screenshot") == std::string::npos; }));
  EXPECT_EQ(title(), "ROOM.KTR * - Kestrand\n");
  ASSERT_TRUE(drop());
  keys("y");  // lose them: the drawing as its file holds it
  EXPECT_TRUE(WaitFor(10, [&] { return title() == "ROOM.KTR - Kestrand\n"; })) << title();
}

}  // namespace
}  // namespace kestrand::testing
