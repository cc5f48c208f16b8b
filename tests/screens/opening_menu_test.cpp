// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "screen_pictures.h"
#include "screens/opening_menu.h"
#include "support/text_screen.h"

namespace kestrand::testing {
namespace {

namespace fs = std::filesystem;

// Runs the opening menu against two real folders mapped as C: and D:. A test queues keys and
// snapshots first, then calls run(), which works through them; snapshots and the drawing are worth
// reading only after that.
struct MenuScreenBench : ScreensBench {
  // The process id keeps test processes running side by side out of each other's folders.
  fs::path root = fs::temp_directory_path() / ("kestrand-screens-" + std::to_string(::getpid()));
  bool ran_out = false;
  bool printer_used = false;

  MenuScreenBench() {
    fs::create_directories(root / "c" / "WORK");
    fs::create_directories(root / "d" / "PLANS");
    pc.dos.map_drive('C', root / "c");
    pc.dos.map_drive('D', root / "d");
    // The same directory that run() hands to the menu as the one to return to on Quit.
    pc.dos.change_directory("C:\\WORK");
  }
  ~MenuScreenBench() { fs::remove_all(root); }

  // Changeable while the menu is running: one test sets it from a host callback and expects New
  // Drawing to follow.
  bool metric_offered = false;

  // Runs the opening menu; a script used up before it returns counts as running out.
  bool run() {
    try {
      return OpeningMenu(pc, drawing, config, {printer_used, "C:\\WORK"}, metric_offered);
    } catch (const machine::PowerOff&) {
      // The false returned here looks the same as Quit's, so a test that means to quit also checks
      // ran_out.
      ran_out = true;
      return false;
    }
  }
};

TEST(OpeningMenu, ShowsItsScreenAndIgnoresEsc) {
  MenuScreenBench b;
  // Starting in graphics mode makes the mode check below prove that the menu itself switches to
  // text.
  b.pc.video.set_mode(machine::VideoMode::Ega640x350);  // as the editor leaves it
  Screen first, after_esc;
  // The snapshots sit in the queue between the keys: one before Esc, one after it, and q last so
  // that run() returns.
  b.snapshot(first).type("\x1b").snapshot(after_esc).type("q");
  EXPECT_FALSE(b.run());
  EXPECT_FALSE(b.ran_out);
  EXPECT_EQ(b.pc.video.mode(), machine::VideoMode::Text80x25);
  ExpectScreen(first, kOpeningScreen);
  ExpectScreen(after_esc, kOpeningScreen);
}

// The page's setting changes while the menu waits; the next New Drawing follows it.
TEST(OpeningMenu, NewDrawingOffersTheUnitsOfTheSettingAsItOpens) {
  MenuScreenBench b;
  b.host.then(20, [&b] { b.metric_offered = true; });
  // New Drawing, width 5, m for metres, Space to confirm. The m is a choice only if the changed
  // setting was seen.
  b.type("n5\rm ");
  EXPECT_TRUE(b.run());
  EXPECT_EQ(b.drawing.scale.unit, Unit::Metres);
}

TEST(OpeningMenu, LoadLeftWithEscAndSetUpBringTheWholeScreenBackWithNewDrawingHighlighted) {
  // Set Up is left at once: Enter keeps each value, answers "Yep" and chooses "Temporary".
  for (const char* typed : {"l\x1b", "S\r\r\r\r\r"}) {
    MenuScreenBench b;
    Screen again;
    // Right is pressed before the choice, so the picture also covers the highlight going back to
    // its opening place.
    b.extended(machine::scan::kRight).type(typed).snapshot(again).type("Q");
    EXPECT_FALSE(b.run());
    EXPECT_FALSE(b.ran_out) << typed;
    ExpectScreen(again, kOpeningScreen);
  }
}

TEST(OpeningMenu, QuitRestoresTheStartDirectoryAndClearsTheScreen) {
  MenuScreenBench b;
  // As the file picker could leave it: another drive and directory current.
  b.pc.dos.change_directory("D:\\PLANS");
  b.pc.dos.select_drive('D');
  // DOS keeps a current directory for each drive. With C: moved to its root as well, selecting C:
  // again is not enough; Quit must also change back to WORK.
  b.pc.dos.change_directory("C:\\");
  b.type("q");
  EXPECT_FALSE(b.run());
  EXPECT_EQ(b.pc.dos.current_drive(), 'C');
  EXPECT_EQ(b.pc.dos.current_directory(), "C:\\WORK");
  EXPECT_TRUE(b.pc.printer.control_writes().empty()) << "nothing printed, no reset";
  const Screen shown = Capture(b.pc.console);
  for (int r = 0; r < 25; ++r) {
    EXPECT_EQ(shown.text[r], std::string(80, ' ')) << r + 1;
    EXPECT_EQ(shown.colours[r], std::string(80, 'w')) << r + 1;
  }
  EXPECT_EQ(b.pc.console.foreground(), 7);
  EXPECT_EQ(b.pc.console.background(), 0);
}

TEST(OpeningMenu, QuitAfterPrintingResetsThePrinter) {
  MenuScreenBench b;
  b.printer_used = true;
  b.type("Q");
  EXPECT_FALSE(b.run());
  // Comparing the whole vector fixes number and order: 8, then 12, and no other write.
  EXPECT_EQ(b.pc.printer.control_writes(), (std::vector<uint8_t>{8, 12}));
}

TEST(NewDrawingDialog, ShowsTheQuestionsAndTheSizeOfA16FootScreen) {
  MenuScreenBench b;
  Screen shown, back;
  b.type("n16\rf").snapshot(shown).type("\x1b").snapshot(back).type("q");
  EXPECT_FALSE(b.run());
  EXPECT_FALSE(b.ran_out);
  ExpectScreen(shown, kSixteenFeet);
  // Esc at the confirmation starts over: the opening screen, the file name already gone.
  ExpectScreen(back, kOpeningScreen);
  EXPECT_EQ(b.drawing.doc.FileName, "NO FILE");
  // Leaving the confirmation with Esc resets the file name but not the scale. The tests below rely
  // on this to read the accepted width and unit after quitting.
  EXPECT_EQ(b.drawing.scale.ScreenWidth, 16);
  EXPECT_EQ(b.drawing.scale.unit, Unit::Feet);
}

TEST(NewDrawingDialog, RefusesWidthsOutsideTwoTo999AndKeysOtherThanEnter) {
  // Text is read up to where the number ends and the fraction is dropped, so "2.9" gives 2 and "7
  // x" gives 7, while "abc" counts as 0 and is refused. Tab and Esc do not accept even a good
  // width.
  struct Case {
    std::string typed;
    bool accepted;
    int16_t width;
  };
  const Case cases[] = {
      {"1\r", false, 0},   {"0\r", false, 0},     {"abc\r", false, 0},      {"\r", false, 0},
      {"-5\r", false, 0},  {"16\t", false, 0},    {"16\x1b", false, 0},     {"2\r", true, 2},
      {"2.9\r", true, 2},  {"999\r", true, 999},  {"7 x\r", true, 7},
  };
  for (const Case& c : cases) {
    MenuScreenBench b;
    Screen shown;
    b.type("n" + c.typed).snapshot(shown);
    b.run();
    // Holds for refused and accepted widths alike: the script ends either in the width field or at
    // the unit question. Row 11 tells which.
    EXPECT_TRUE(b.ran_out);
    const bool unit_asked = shown.text[10].find("What unit of measure?") != std::string::npos;
    EXPECT_EQ(unit_asked, c.accepted) << c.typed;
    if (!c.accepted) continue;
    // The first bench has no keys left, so a second one repeats the entry, answers the unit and
    // quits to reach the stored width.
    MenuScreenBench confirm;
    confirm.type("n" + c.typed + "f").type("\x1b").type("q");
    confirm.run();
    EXPECT_EQ(confirm.drawing.scale.ScreenWidth, c.width) << c.typed;
  }
}

TEST(NewDrawingDialog, AThirdDigitEndsTheEntryAndEnterThenAcceptsIt) {
  MenuScreenBench b;
  Screen full;
  // The reopened field starts on the last digit, so a fourth digit replaces it.
  b.type("n124").snapshot(full).type("5\ri").type("\x1b").type("q");
  EXPECT_FALSE(b.run());
  // After 124 the field has closed, yet the unit question waits for Enter. The 5 then turns 124
  // into 125.
  EXPECT_EQ(full.text[10].find("What unit"), std::string::npos);
  EXPECT_EQ(b.drawing.scale.ScreenWidth, 125);
  EXPECT_EQ(b.drawing.scale.unit, Unit::Inches);
}

TEST(NewDrawingDialog, EscAtTheUnitMenuDoesNotLeaveTheDialog) {
  MenuScreenBench b;
  // If Esc had closed the dialog, Right and Enter would have gone to the opening menu. Here they
  // move from Feet to Inches and choose it.
  b.type("n40\r\x1b").extended(machine::scan::kRight).type("\r").type("\x1b").type("q");
  EXPECT_FALSE(b.run());
  EXPECT_FALSE(b.ran_out);
  EXPECT_EQ(b.drawing.scale.ScreenWidth, 40);
  EXPECT_EQ(b.drawing.scale.unit, Unit::Inches);
}

}  // namespace
}  // namespace kestrand::testing
