// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "screen_pictures.h"
#include "support/script_run.h"

namespace kestrand::testing {
namespace {

// The start of every run: the opening menu's New Drawing, a width and a unit.
std::string DialogScript(const std::string& width, char unit) {
  // Width 16 with 'f' becomes "type 16", Enter, then the key f at the unit question. The closing
  // wait lets the dialog be drawn before the caller looks at it or sends more keys.
  return "type n\ntype " + width + "\nkey enter\nkey " + std::string(1, unit) + "\nwait 300\n";
}

TEST(NewDrawingRun, TheDialogShowsTheWorkedSizeOfEachScale) {
  struct Case {
    std::string width;
    char unit;
    // Counted from 1, so the checks take one off: column 12 is index 11 of the row string.
    int column;
    std::string size_text;
  };
  const Case cases[] = {
      {"2", 'f', 13, " 2'x 1' 6\" "},   {"12", 'f', 12, " 12'x 9' 2\" "},
      {"16", 'f', 12, " 16'x 12' 3\" "}, {"55", 'f', 12, " 55'x 41' 12\" "},
      {"999", 'f', 11, " 999'x 762' 7\" "}, {"100", 'i', 12, " 100\"x 76.34\" "},
  };
  for (const Case& c : cases) {
    TempFolder drive;
    const host::ScriptRun run = RunOnDrive(drive, DialogScript(c.width, c.unit));
    ASSERT_EQ(run.exit_code, 0) << run.message;
    const Screen shown = Capture(run.pc->console);
    EXPECT_EQ(shown.bytes[16].substr(size_t(c.column - 1), c.size_text.size()), c.size_text) << c.width;
    EXPECT_EQ(shown.colours[16].substr(size_t(c.column - 1), c.size_text.size()),
              std::string(c.size_text.size(), 'm'))
        << c.width;
    // The cell just left of the text keeps the surrounding colour, which pins the start of the
    // highlighted stretch: for column 12, index 10 is 'g' and index 11 the first 'm'.
    EXPECT_EQ(shown.colours[16][size_t(c.column - 2)], 'g') << c.width;
    // The other widths are checked on row 17 alone.
    if (c.width == "16") ExpectScreen(shown, kSixteenFeet);
  }
}

TEST(NewDrawingRun, ConfirmingOpensTheEditorAtTheChosenScale) {
  struct Case {
    std::string width;
    char unit;
    std::string scale;        // row 25 from column 3
    std::string unit_length;  // the read-out after one arrow step
  };
  const Case cases[] = {
      {"16", 'f', "16'", "Line Length = 1' 0\""},
      {"100", 'i', "100\"", "Line Length = 1\""},
  };
  for (const Case& c : cases) {
    TempFolder drive;
    // Space confirms the size and opens the editor; the single Right after it gives the read-out a
    // line one step long.
    const host::ScriptRun run =
        RunOnDrive(drive, DialogScript(c.width, c.unit) + "key space\nwait 300\nkey right\nwait 300\n");
    ASSERT_EQ(run.exit_code, 0) << run.message;
    EXPECT_TRUE(run.pc->video.graphics());
    const std::string status = TextRow(run.pc->video, 25);
    // The space is part of the match, so a longer scale that merely begins the same way fails.
    EXPECT_EQ(status.substr(2, c.scale.size() + 1), c.scale + " ") << c.width;
    EXPECT_EQ(status.substr(19, 8), "NO FILE ") << c.width;
    EXPECT_EQ(status.substr(55, c.unit_length.size()), c.unit_length) << c.width;
  }
}

TEST(NewDrawingRun, EscAtTheConfirmationGoesBackToTheOpeningScreen) {
  TempFolder drive;
  const host::ScriptRun run = RunOnDrive(drive, DialogScript("16", 'f') + "key esc\nwait 300\n");
  ASSERT_EQ(run.exit_code, 0) << run.message;
  // The editor runs in graphics mode, so this rules it out before the text picture is compared.
  EXPECT_FALSE(run.pc->video.graphics());
  ExpectScreen(Capture(run.pc->console), kOpeningScreen);
}

TEST(OpeningMenuRun, ADoubleClickOnQuitEndsTheProgramOnACleanScreen) {
  // The mouse position counts from 0: 472 / 8 = 59 and 16 / 8 = 2, hence column 60 and row 3.
  TempFolder drive;
  // Row 3, column 60 in driver units: 8 a cell.
  const host::ScriptRun run = RunOnDrive(drive, "wait 300\nmouse 472 16\nclick left\nwait 40\nclick left\n");
  ASSERT_EQ(run.exit_code, 0) << run.message;
  // The whole script must be used up, which tells a quit on the second click from one on the
  // first.
  EXPECT_TRUE(run.host->script_done());
  const Screen shown = Capture(run.pc->console);
  for (int r = 0; r < 25; ++r) {
    EXPECT_EQ(shown.bytes[size_t(r)], std::string(80, ' ')) << r + 1;
    EXPECT_EQ(shown.colours[size_t(r)], std::string(80, 'w')) << r + 1;
  }
}

TEST(NewDrawingRun, TheTextDumpOfTheProgramShowsTheDialog) {
  TempFolder drive;
  drive.write("dialog.txt", DialogScript("16", 'f'));
  // Goes through the shell and the built binary instead of RunOnDrive, so the command-line options
  // and the text file are tested too. One folder holds the script, serves as drive C and receives
  // the dump.
  const std::string command = std::string(KESTRAND_BINARY) + " --headless --script " +
                              (drive / "dialog.txt").string() + " --drive C=" + drive.path().string() +
                              " --text " + (drive / "screen.txt").string();
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream text(drive / "screen.txt");
  std::string line;
  for (int r = 0; r < 25; ++r) {
    // A dump of fewer than 25 lines stops the test here instead of comparing a line that was not
    // read.
    ASSERT_TRUE(std::getline(text, line)) << r + 1;
    EXPECT_EQ(line, kSixteenFeet.text[size_t(r)]) << "row " << r + 1;
  }
}

}  // namespace
}  // namespace kestrand::testing
