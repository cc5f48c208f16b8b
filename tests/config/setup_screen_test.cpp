// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up screen driven by typed keys: what it shows where, and what it keeps.
#include "config/setup_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "config/code_entry.h"
#include "config/config_file.h"
#include "config/keep_config.h"
#include "support/temp_folder.h"
#include "support/text_screen.h"

namespace kestrand::testing {
namespace {

namespace fs = std::filesystem;

// Plays typed keys into SetupScreen on a bench with its own drive C, then checks the picture, the
// kept codes, the file and the tones. The type and snapshot calls only line up what is to happen,
// and run carries it out, so a Screen holds its picture only after run has returned. When the keys
// give out before the screen is left, PowerOff is thrown and run returns false, so a script one
// key short fails its test. The expected codes come from Defaults, which changes single values of
// the default set.
struct SetupBench : ScreensBench {
  TempFolder drive;
  SetupBench() { pc.dos.map_drive('C', drive.path()); }

  // Runs the screen to its end; false when the keys ran out first.
  bool run() {
    try {
      SetupScreen(pc, config);
      return true;
    } catch (const machine::PowerOff&) {
      return false;
    }
  }
  PrinterCodes stored() { return config.codes(); }
};

// The first two lines are the default spacing and 9-pin codes, so only the 24-pin value differs
// from Defaults().
const std::string kSkipFile = std::string("\x1B\x33\x17\r\n\x1B\x2A\x06\xBC\x02\r\nSKIP\r\n");

// The codes after the defaults had one value replaced.
PrinterCodes Defaults(std::optional<std::string> spacing = {}, std::optional<std::string> pin9 = {},
                      std::optional<std::string> pin24 = {}) {
  PrinterCodes codes = DefaultPrinterCodes();
  // An absent argument leaves the default, while an empty string would replace it with an empty
  // value.
  if (spacing) codes.SpacingCodes = *spacing;
  if (pin9) codes.Pin9Codes = *pin9;
  if (pin24) codes.Pin24Codes = Pin24Setting::FromText(*pin24);
  return codes;
}

// Standing at the last question after Enter kept the spacing codes, "Yep", new 9-pin
// codes and Esc on the 24-pin codes.
const Picture kDecisionScreen = {
    {
        "                  Read KESTRAND.DOC before messing with this!                   ",
        "                                                                                ",
        "                                                                                ",
        "                                                                                ",
        "╠══════════════════════════════════════════════════════════════════════════════╣",
        "║                                                                              ║",
        "║ ╔══════════════════════════════════════════════════════════════════════════╗ ║",
        "║ ║         Current printer spacing control codes are: 27,51,23              ║ ║",
        "║ ║     Input new codes or <Enter> to leave unchanged: 27,51,23              ║ ║",
        "║ ║         Do you have a 24-pin printer connected?  Yep  Nope               ║ ║",
        "║ ║           Current 9-pin printer control codes are: 27,42,6,188,2         ║ ║",
        "║ ║    Input new codes or <Enter> to leave unchanged:  27,42,5               ║ ║",
        "║ ║         Current 24-pin printer control codes are:  27,42,39,120,5        ║ ║",
        "║ ║    Input new codes or <Enter> to leave unchanged:  27,42,39,120,5        ║ ║",
        "║ ║                                                                          ║ ║",
        "║ ╚══════════════════════════════════════════════════════════════════════════╝ ║",
        "║                                                                              ║",
        "║                                                                              ║",
        "║                                                                              ║",
        "║                                                                              ║",
        "║                                                                              ║",
        "║                                                                              ║",
        "║       What to do with this configuration?  Temporary  Permanent  Change it   ║",
        "╚══════════════════════════════════════════════════════════════════════════════╝",
        "                                                                                ",
    },
    {
        "wwwwwwwwwwwwwwwwwxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxwwwwwwwwwwwwwwwwww",
        "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
        "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
        "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
        "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
        "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
        "RRccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccRR",
        "RRcRRRRRRRRRggggggggggggggggggggggggggggggggggggggggggRYYYYYYYYRRRRRRRRRRRRRRcRR",
        "RRcRRRRRggggggggggggggggggggggggggggggggggggggggggggggRRRRRRRRRRRRRRRRRRRRRRRcRR",
        "RRcRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRGGGGGggggggRRRRRRRRRRRRRRcRR",
        "RRcRRRRRRRRRRRggggggggggggggggggggggggggggggggggggggggRYYYYYYYYYYYYYRRRRRRRRRcRR",
        "RRcRRRRggggggggggggggggggggggggggggggggggggggggggggggRRRRRRRRRRRRRRRRRRRRRRRRcRR",
        "RRcRRRRRRRRRgggggggggggggggggggggggggggggggggggggggggRRYYYYYYYYYYYYYYRRRRRRRRcRR",
        "RRcRRRRggggggggggggggggggggggggggggggggggggggggggggggRRRRRRRRRRRRRRRRRRRRRRRRcRR",
        "RRcRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRcRR",
        "RRccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccRR",
        "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
        "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
        "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
        "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
        "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
        "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
        "RRRRRRRRWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWRGGGGGGGGGGGggggggggggggggggggggggRRR",
        "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
        "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
    },
};

TEST(SetupScreen, ShowsEachSettingAtItsRowAndColumnInItsColours) {
  SetupBench b;
  Screen deciding;
  // The second Enter answers the printer question with Yep, the choice already highlighted. The
  // snapshot falls while the last question is open, and T then closes the screen.
  b.type("\r\r27,42,5\r\x1b").snapshot(deciding).type("T");
  EXPECT_TRUE(b.run());
  // The first block of kDecisionScreen gives the characters and the second one colour letter for
  // each cell, so a wrong colour fails as a wrong character does.
  ExpectScreen(deciding, kDecisionScreen);
  // Leaving clears the panel's rows for the opening menu to redraw.
  for (int row = 6; row <= 25; ++row) EXPECT_EQ(b.row_text(row, 1, 80), std::string(80, ' ')) << row;
}

TEST(SetupScreen, KeepsWhatTheUserChoseForThisRunOrInTheFile) {
  struct Case {
    const char* what;
    std::string file_before;  // "" for no file
    // The keys answer the prompts in order: spacing codes, 24-pin question, 9-pin codes, 24-pin
    // codes (left out after Nope), then what to do. A code field ends with Enter or Esc, while Y,
    // N, T, P and C act at once without Enter.
    std::string keys;
    PrinterCodes kept;
    bool file_written;
  };
  // Typed numbers become bytes: 27,51,20 is 1B 33 14. A comma opens a new number that stands at 0,
  // so 27,51, gives 1B 33 00, built with an explicit length because of the zero. In 256 the 6 is
  // dropped and 25 (19 hex) remains. In 27,5 three Backspaces remove the 5, the comma and the 7,
  // and the 3 then makes 23 (17 hex). After C the four Enters of the second round keep the values
  // from the first, not the defaults.
  const Case cases[] = {
      {"Temporary keeps the codes for this run only", "", "27,51,20\r\r\r\rT", Defaults("\x1B\x33\x14"), false},
      {"Permanent also writes them", "", "27,51,20\r\r\r\rP", Defaults("\x1B\x33\x14"), true},
      {"Enter at once, a lone 0 and Esc keep a value", "", "\r\r0\r\x1bP", Defaults(), true},
      {"Nope stores SKIP and skips the 24-pin codes", "", "\rN\rP", Defaults({}, {}, "SKIP"), true},
      {"Yep with SKIP stored brings back the 24-pin defaults", kSkipFile, "\rY\r\rP", Defaults(), true},
      {"Yep with 24-pin codes keeps them", "", "\rY\r27,42,33\rT", Defaults({}, {}, "\x1B\x2A\x21"), false},
      {"Change it goes round again with the edits kept", "", "27,51,20\r\r\r\rC\r\r\r\rT",
       Defaults("\x1B\x33\x14"), false},
      {"a trailing comma adds a zero byte", "", "\r\r27,51,\r\rT", Defaults({}, std::string("\x1B\x33\0", 3)), false},
      {"a digit past 255 is refused", "", "\r\r256\r\rT", Defaults({}, "\x19"), false},
      {"Backspace over a comma takes back its byte", "", "\r\r27,5\b\b\b3\r\rT", Defaults({}, "\x17"), false},
  };
  for (const Case& c : cases) {
    SetupBench b;
    if (!c.file_before.empty()) b.drive.write("KESTRAND.CFG", c.file_before);
    b.type(c.keys);
    EXPECT_TRUE(b.run()) << c.what;
    EXPECT_EQ(b.stored(), c.kept) << c.what;
    const std::string file = b.drive.read("KESTRAND.CFG");
    // With nothing written the file must be as it was before. For a case without a file this rests
    // on read giving an empty string for a missing one.
    EXPECT_EQ(file, c.file_written ? FormatConfigFile(c.kept) : c.file_before) << c.what;
    // The digit refused in 256 makes no sound, unlike the refused values 13 and 26 in the next
    // test.
    EXPECT_TRUE(b.host.tones.empty()) << c.what;
  }
}

// Inside a value, 13 would end the line and 26 the file when the configuration is read back, so
// neither may be stored. A number is judged when a comma or Enter ends it. Here the comma refuses
// 13, and the first Enter refuses 26 and leaves the field open at "14,". Backspace takes off that
// comma, and the next Enter accepts 14.
TEST(SetupScreen, RefusesThirteenAndTwentySixWithAShortToneAndTakesThemOff) {
  SetupBench b;
  Screen refused;
  // The refused 13 leaves the field, so the 2 after it starts a new number.
  b.type("13,").snapshot(refused).type("2\b14,26\r\b\r\r\r\rT");
  EXPECT_TRUE(b.run());
  // bytes counts rows from 0, so this is row 9, and the 22 cells from index 55 are the typing
  // field. Blanks there show that the digits and the comma are both gone.
  EXPECT_EQ(refused.bytes[8].substr(55, 22), std::string(22, ' '));
  EXPECT_EQ(b.stored().SpacingCodes, "\x0E");
  // One tone for each refused value, and none for the Backspaces.
  ASSERT_EQ(b.host.tones.size(), 2u);
  for (const auto& tone : b.host.tones) EXPECT_EQ(tone, std::make_pair(2000.0, 1.0));
}

// Twenty times "1," is 40 characters, but the field holds 22, so typing stops after the eleventh
// comma. That last comma has opened a number standing at 0, which is why the stored value is
// eleven ones and a zero byte.
TEST(SetupScreen, StopsTheTypingInsideTheInnerFrame) {
  SetupBench b;
  Screen typed;
  std::string ones;
  for (int i = 0; i < 20; ++i) ones += "1,";
  b.type("\r\r" + ones).snapshot(typed).type("\r\rT");
  EXPECT_TRUE(b.run());
  EXPECT_EQ(typed.bytes[11].substr(55, 22), ones.substr(0, 22));
  // BA is the double vertical line in the PC character set. Index 77 is the inner frame's right
  // edge and index 79 the outer one's.
  EXPECT_EQ(typed.bytes[11].substr(77), std::string("\xBA \xBA")) << "both frames' right edges stand";
  EXPECT_EQ(typed.bytes[12].substr(0, 3), std::string("\xBA \xBA")) << "nothing ran into the next row";
  EXPECT_EQ(b.stored().Pin9Codes, std::string(11, '\x01') + '\0');
}

// The first line of the file has the greatest length the parser accepts, far more in decimal than
// a row can show. Esc leaves the spacing codes untouched, and the snapshot then holds both rows
// that show them: row 8 with the current value and row 9 with the entry field.
TEST(SetupScreen, ALongLineFromTheFileShowsWhatFitsAndStaysAsItWas) {
  SetupBench b;
  const std::string longest(kConfigLineLimit, '\x1B');
  b.drive.write("KESTRAND.CFG", longest + "\r\n\x01\r\nSKIP\r\n");
  Screen shown;
  b.type("\x1b").snapshot(shown).type("N\rT");
  EXPECT_TRUE(b.run());
  for (int row : {8, 9}) {
    // Rows and kCodeEntryColumn count from 1, string positions from 0, hence the two subtractions.
    const std::string text = shown.bytes[row - 1].substr(kCodeEntryColumn - 1, kCodeEntryWidth);
    EXPECT_EQ(text.substr(0, 6), "27,27,") << row;
    EXPECT_EQ(text.substr(kCodeEntryWidth - 3), "...") << row;
    EXPECT_EQ(shown.bytes[row - 1].substr(77), std::string("\xBA \xBA")) << row << ": inside the inner frame";
  }
  EXPECT_EQ(shown.bytes[9].substr(0, 3), std::string("\xBA \xBA")) << "nothing ran into the next row";
  // The shortened text is for show only. Storing what stands in the field would cut the value down
  // to the part before the dots.
  EXPECT_EQ(b.stored().SpacingCodes, longest);
}

TEST(SetupScreen, SaysSoWhenPermanentCannotWriteTheFileAndKeepsTheCodesForThisRun) {
  SetupBench b;
  b.drive.write("KESTRAND.CFG", kSkipFile);
  // Removing write permission from the file makes the Permanent write fail, while the file can
  // still be read when the screen starts.
  fs::permissions(b.drive / "KESTRAND.CFG", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  Screen told;
  // The snapshot catches the notice before x answers it. Without that key the script would run out
  // and run would return false.
  b.type("27,51,20\rN\rP").snapshot(told).type("x");
  EXPECT_TRUE(b.run());
  // The notice takes the place of the last question in row 23. The comparison is for exactly 71
  // characters, which fill the row from index 8 up to the outer frame at index 79, so a longer
  // wording of kConfigNotWritten would not fit.
  EXPECT_EQ(told.bytes[22].substr(8, 71), std::string(kConfigNotWritten) + "  Any key ...");
  EXPECT_EQ(told.colours[22].substr(8, 71), std::string(71, 'R'));
  EXPECT_EQ(b.host.tones.size(), 1u);
  // The failed write costs only the file: the typed spacing codes and SKIP stay in force for this
  // run.
  EXPECT_EQ(b.stored(), Defaults("\x1B\x33\x14", {}, "SKIP"));
  EXPECT_EQ(b.drive.read("KESTRAND.CFG"), kSkipFile);
}

}  // namespace
}  // namespace kestrand::testing
