// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>

#include "app/kestrand.h"
#include "host/sdl/close_question.h"
#include "host/screen/window_title.h"
#include "live_program.h"
#include "support/script_run.h"

namespace kestrand::testing {
namespace {

const std::string kDrawALine = "key Right\nkey L\n";

// The program after the script, kept to ask what a window host would ask it on closing.
// The program is made last so that it goes before the PC it refers to.
struct Closing {
  TempFolder drive;
  host::ScriptRun machine;  // the PC the program runs on
  std::optional<Kestrand> program;
  void run(const std::string& script) {
    machine = RunOnDrive(drive, script, [&](machine::Pc& pc) {
      program.emplace(pc);
      program->run();
    });
  }
};

TEST(ClosingSave, ANamedDrawingIsSavedUnderItsNameAsF2WouldAndThenCountsAsSaved) {
  Closing closing;
  closing.run(NewDrawingKeys() + "key F3\ntype room\nkey Enter\n" + kDrawALine);
  Kestrand& program = *closing.program;
  EXPECT_EQ(program.drawing_name(), "ROOM.KTR");
  ASSERT_TRUE(program.unsaved_changes());
  ASSERT_TRUE(program.drawing_named());
  const std::string before = closing.drive.read("ROOM.KTR");
  ASSERT_TRUE(program.save_drawing());
  EXPECT_FALSE(program.unsaved_changes());

  // The same bytes as F2 at that point leaves.
  Closing by_key;
  by_key.run(NewDrawingKeys() + "key F3\ntype room\nkey Enter\n" + kDrawALine + "key F2\n");
  EXPECT_NE(closing.drive.read("ROOM.KTR"), before);
  EXPECT_EQ(closing.drive.read("ROOM.KTR"), by_key.drive.read("ROOM.KTR"));
}

TEST(ClosingSave, NeverSavedOrReadOnlyDrawingsAreNotSavedAndStayUnsaved) {
  Closing fresh;
  fresh.run(NewDrawingKeys() + kDrawALine);
  EXPECT_FALSE(fresh.program->drawing_named());
  EXPECT_FALSE(fresh.program->save_drawing());
  EXPECT_TRUE(fresh.program->unsaved_changes());

  Closing locked;
  locked.run(NewDrawingKeys() + "key F3\ntype room\nkey Enter\n" + kDrawALine);
  ::chmod((locked.drive / "ROOM.KTR").c_str(), 0444);
  const std::string before = locked.drive.read("ROOM.KTR");
  EXPECT_FALSE(locked.program->save_drawing());
  EXPECT_TRUE(locked.program->unsaved_changes());
  EXPECT_EQ(locked.drive.read("ROOM.KTR"), before);

  // On the opening menu there is no drawing to name or save.
  Closing menu;
  menu.run("");
  EXPECT_EQ(menu.program->drawing_name(), "");
  EXPECT_FALSE(menu.program->save_drawing());
}

// Closing the window answered Save for a drawing never saved: F3's name field, then the
// window goes only once the drawing is on the disk.
TEST(ClosingSave, ADrawingWithoutANameGetsF3AndTheWindowClosesOnlyOnceItIsSaved) {
  struct Case {
    const char* what;
    std::initializer_list<std::string_view> typed;
    bool closes;
  };
  const Case cases[] = {
      {"a name", {"r", "o", "o", "m", "Enter"}, true},
      {"Esc", {"Esc"}, false},
      {"a bad name", {"a", "*", "b", "Enter", "Space"}, false},
      {"a read-only file's name", {"l", "o", "c", "k", "e", "d", "Enter", "Y", "Space"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LiveProgram live;
    live.drive.write("LOCKED.KTR", "KT2");
    ::chmod((live.drive / "LOCKED.KTR").c_str(), 0444);
    live.cue([&] { return live.program->unsaved_changes(); }, [&] { live.program->save_under_new_name(); });
    live.cue([&] { return TextRow(live.pc.video, 25).find("File to Save:") != std::string::npos; },
             [&] { live.type(c.typed); });
    live.run(NewDrawingWithALine());
    EXPECT_FALSE(live.cues_left()) << "no name field";
    EXPECT_EQ(live.exit_code, c.closes ? LiveProgram::kClosed : 0);
    EXPECT_EQ(live.program->unsaved_changes(), !c.closes);
    EXPECT_EQ(live.drive.exists("ROOM.KTR"), c.closes);
    EXPECT_EQ(live.drive.read("LOCKED.KTR"), "KT2");
    // Not closing, the editor is still at work on the drawing.
    if (!c.closes) {
      EXPECT_EQ(live.program->drawing_name(), "NO FILE");
    }
  }
}

TEST(ClosingQuestion, OffersSaveQuitAndCancelAndTheTitleFollowsTheDrawing) {
  for (const bool named : {true, false}) {
    const auto question = host::QuestionBeforeClosing(named);
    ASSERT_EQ(question.buttons.size(), 3u);
    EXPECT_EQ(question.buttons[0].answer, host::CloseAnswer::Save);
    EXPECT_EQ(question.buttons[1].label, "Quit without saving");
    EXPECT_EQ(question.buttons[2].answer, host::CloseAnswer::Cancel);
  }
  EXPECT_EQ(host::QuestionBeforeClosing(true).text, "The drawing has unsaved changes.");
  EXPECT_THAT(host::QuestionBeforeClosing(false).text, ::testing::HasSubstr("no name yet"));

  EXPECT_EQ(host::WindowTitle("", false), "Kestrand");
  EXPECT_EQ(host::WindowTitle("ROOM.KTR", true), "ROOM.KTR * - Kestrand");
  EXPECT_EQ(host::WindowTitle("ROOM.KTR", false), "ROOM.KTR - Kestrand");
  EXPECT_EQ(host::WindowTitle("ROOM.KTR", true, "printed to kestrand-print-0001.pdf"),
            "Kestrand: printed to kestrand-print-0001.pdf");
}

}  // namespace
}  // namespace kestrand::testing
