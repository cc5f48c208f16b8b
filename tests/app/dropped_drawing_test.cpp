// SPDX-License-Identifier: GPL-3.0-or-later
// Drawings dropped on the window: placed by the host's entry, opened by the program where
// the user gives the next command.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/cli/dropped_drawing.h"
#include "live_program.h"
#include "support/script_run.h"

namespace kestrand::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A drawing file with a box in it, as F3 writes it.
std::string RoomDrawing() {
  TempFolder drive;
  const auto run = RunOnDrive(drive, NewDrawingKeys() + "key Right\nkey Down\nkey B\nkey F3\ntype room\nkey Enter\n");
  EXPECT_EQ(run.exit_code, 0) << run.message;
  return drive.read("ROOM.KTR");
}

// What the window host does with a drop; the error when it is refused.
std::string Drop(LiveProgram& live, const fs::path& file, bool drive_c_fixed = false) {
  std::string error;
  const auto place = host::PlaceDropped({file}, live.pc.dos, drive_c_fixed, error);
  if (place) live.program->open_dropped(place->new_drive_c, place->dos_path);
  return error;
}

bool InEditor(LiveProgram& live) { return live.program->drawing_name() != ""; }

bool Shows(LiveProgram& live, const std::string& text) {
  for (int row = 1; row <= 25; ++row) {
    if (TextRow(live.pc.video, row).find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(DroppedDrawing, InTheEditorItOpensAfterAskingAboutUnsavedChanges) {
  for (const bool agree : {false, true}) {
    SCOPED_TRACE(agree);
    LiveProgram live;
    fs::create_directory(live.drive / "PLANS");
    live.drive.write("PLANS/ROOM.KTR", RoomDrawing());
    std::string asked;
    live.cue([&] { return live.program->unsaved_changes(); },
             [&] { EXPECT_EQ(Drop(live, live.drive / "PLANS" / "ROOM.KTR"), ""); });
    live.cue([&] { return true; },
             [&] {
               asked = TextRow(live.pc.video, 25);
               live.type({agree ? "Y" : "N"});
             });
    live.run(NewDrawingWithALine());
    EXPECT_THAT(asked, HasSubstr("Changes not saved! OK to lose 'em? (Y/N)"));
    EXPECT_EQ(live.program->drawing_name(), agree ? "ROOM.KTR" : "NO FILE");
    EXPECT_EQ(live.program->unsaved_changes(), !agree);
    // Opened in place, as from the command line: its folder is the current one.
    EXPECT_EQ(live.pc.dos.current_directory(), agree ? "C:\\PLANS" : "C:\\");
  }
}

// A drop while the help page or Set Up shows waits for the editor or the opening menu; on
// the opening menu it opens at once.
TEST(DroppedDrawing, WaitsForTheEditorOrTheOpeningMenu) {
  LiveProgram help;
  help.drive.write("ROOM.KTR", RoomDrawing());
  bool help_still_shown = false;
  help.cue([&] { return help.pc.video.visible_page() == 1; }, [&] { Drop(help, help.drive / "ROOM.KTR"); });
  help.cue([&] { return true; },
           [&] {
             help_still_shown = help.pc.video.visible_page() == 1 && help.program->drawing_name() == "NO FILE";
             help.type({"Esc"});
           });
  help.run(Keys({"N", "1", "6", "Enter", "F", "Space", "F1"}));
  EXPECT_TRUE(help_still_shown);
  EXPECT_EQ(help.program->drawing_name(), "ROOM.KTR");  // no changes to ask about

  LiveProgram setup;
  setup.drive.write("ROOM.KTR", RoomDrawing());
  bool setup_still_shown = false;
  const std::string kSetUpText = "Current printer spacing control codes are:";
  setup.cue([&] { return Shows(setup, kSetUpText); }, [&] { Drop(setup, setup.drive / "ROOM.KTR"); });
  setup.cue([&] { return true; },
            [&] {
              setup_still_shown = Shows(setup, kSetUpText);
              // Every value kept, "Yep", then "Temporary": back to the menu.
              setup.type({"Enter", "Enter", "Enter", "Enter", "Enter"});
            });
  setup.run(Keys({"S"}));
  EXPECT_TRUE(setup_still_shown);
  EXPECT_EQ(setup.program->drawing_name(), "ROOM.KTR");

  LiveProgram menu;
  menu.drive.write("ROOM.KTR", RoomDrawing());
  menu.cue([&] { return !InEditor(menu); }, [&] { Drop(menu, menu.drive / "ROOM.KTR"); });
  menu.run({});
  EXPECT_EQ(menu.program->drawing_name(), "ROOM.KTR");
  EXPECT_FALSE(menu.program->unsaved_changes());
}

// Off every drive, the drawing's folder becomes drive C, as on the command line; unless
// the user fixed drive C.
TEST(DroppedDrawing, OffEveryDriveItsFolderBecomesDriveC) {
  TempFolder elsewhere;
  elsewhere.write("HALL.KTR", RoomDrawing());
  LiveProgram live;
  live.cue([&] { return !InEditor(live); }, [&] { Drop(live, elsewhere / "HALL.KTR"); });
  live.run({});
  EXPECT_EQ(live.program->drawing_name(), "HALL.KTR");
  EXPECT_TRUE(fs::equivalent(*live.pc.dos.host_path("C:\\HALL.KTR"), elsewhere / "HALL.KTR"));

  LiveProgram fixed;
  std::string error;
  fixed.cue([&] { return !InEditor(fixed); }, [&] { error = Drop(fixed, elsewhere / "HALL.KTR", true); });
  fixed.run({});
  EXPECT_THAT(error, HasSubstr("is not on a drive"));
  EXPECT_FALSE(fixed.program->drawing_name() == "HALL.KTR");
}

TEST(DroppedDrawing, TheFirstDrawingOfADropIsPlacedOnTheDriveThatHoldsIt) {
  TempFolder c, d;
  c.write("NOTES.TXT", "x");
  c.write("A.KTR", "KT2");
  c.write("b.ktr", "KT2");
  c.write("My Plan (copy).KTR", "KT2");
  fs::create_directory(d / "SUB");
  d.write("SUB/X.KTR", "KT2");
  machine::Dos dos;
  dos.map_drive('C', c.path());
  dos.map_drive('D', d.path());
  struct Case {
    std::vector<fs::path> files;
    std::string dos_path, error;
  };
  const Case cases[] = {
      {{c / "NOTES.TXT", c / "b.ktr", c / "A.KTR"}, "C:\\B.KTR", ""},
      {{d / "SUB" / "X.KTR"}, "D:\\SUB\\X.KTR", ""},
      {{c / "My Plan (copy).KTR"}, "C:\\MYPLAN~1.KTR", ""},
      {{c / "NOTES.TXT"}, "", "only .KTR drawings can be opened"},
      {{}, "", "only .KTR drawings can be opened"},
  };
  for (const Case& want : cases) {
    std::string error;
    const auto place = host::PlaceDropped(want.files, dos, false, error);
    EXPECT_EQ(place ? place->dos_path : "", want.dos_path);
    if (place) {
      EXPECT_TRUE(place->new_drive_c.empty());
    }
    EXPECT_THAT(error, HasSubstr(want.error));
  }
  // Names that differ only in case: each drop opens that very file, under its own DOS name.
  c.write("plan.ktr", "KT2 lower");
  c.write("PLAN.KTR", "KT2 upper");
  for (const char* name : {"plan.ktr", "PLAN.KTR"}) {
    std::string error;
    const auto place = host::PlaceDropped({c / name}, dos, false, error);
    ASSERT_TRUE(place) << name << ": " << error;
    EXPECT_TRUE(fs::equivalent(*dos.host_path(place->dos_path), c / name)) << name;
  }
}

}  // namespace
}  // namespace kestrand::testing
