// SPDX-License-Identifier: GPL-3.0-or-later
// The typed move on = through the editor loop: entries and the read-outs they give in the
// four kinds of drawing, the wall drawn after one, the field on row 25, and bad entries.
#include <gtest/gtest.h>

#include <string>

#include "drawing/drawing_status.h"
#include "editor_run.h"
#include "support/fresh_drawing.h"

namespace kestrand::testing {
namespace {

// Adds the undo ring to what an editor run hands back, so that a test can check that an entry took
// no undo step.
struct MoveRun : EditorRun {
  UndoRing undo;
};

// The editor on a fresh drawing, as RunEditor, keeping the undo ring too.
MoveRun RunMoves(const std::string& script, int16_t width = 16, Unit unit = Unit::Feet) {
  MoveRun result;
  // RunScript calls this with the machine it has set up. The drawing lives only inside the call,
  // so its state must be copied into the result before the call ends.
  const auto editor = [&](machine::Pc& pc) {
    Drawing drawing;
    ConfigStore config;
    bool printer_used = false;
    const auto keep = [&] {
      result.pen = drawing.pen, result.scale = drawing.scale, result.doc = drawing.doc, result.undo = drawing.undo;
    };
    try {
      StartDrawing(pc, drawing, width, unit);
      EditorSession session{pc, drawing, config, printer_used};
      EditorLoop(session);
    } catch (const machine::PowerOff&) {
      // A script that runs out of input ends the editor with PowerOff, so this is where the state
      // is kept for such runs. The exception goes on to RunScript, which still has to see the end
      // of the script; a plain return from the editor reaches the other keep below.
      keep();
      throw;
    }
    keep();
  };
  result.run = host::RunScript(script, {}, editor);
  // An ASSERT cannot be used in a function that returns a value, so a failed run is reported here
  // and the result is still handed back.
  EXPECT_EQ(result.run.exit_code, 0) << result.run.message;
  return result;
}

// Opens the field with =, types the entry and ends it with the key: 12'6 and Right give the lines
// key =, type 12'6 and key Right. An empty entry leaves out the type line altogether.
std::string Typed(const std::string& entry, const std::string& key) {
  return "key =\n" + (entry.empty() ? "" : "type " + entry + "\n") + "key " + key + "\n";
}

// The 42 characters take columns 2 to 43 of row 25, and the typed text begins at column 46.
constexpr const char* kPrompt = "Move: 12'6 then an arrow, or 12'6<45 Enter";

// The typed length is the distance along the way moved, diagonals included: 150 inches with PgDn
// is 106.07 across and 106.07 down, and the read-out still says 12' 6". Entries in a foreign unit
// are converted first: 381 cm is 150 inches, and 12'6 in a metre drawing is 381 logical units,
// read as 3.81m.
TEST(TypedMove, MovesTheCursorByTheTypedLengthInEveryDrawing) {
  struct Case {
    int16_t width;
    Unit unit;
    const char* entry;
    const char* key;
    float dx, dy;            // logical units
    const char* read_out;
  };
  constexpr float kDiagonal = 106.066017f;  // 150 / sqrt 2
  const Case cases[] = {
      {16, Unit::Feet, "12'6", "Right", 150, 0, " 12' 6\""},
      {16, Unit::Feet, "12.5", "Up", 0, -150, " 12' 6\""},
      {16, Unit::Feet, "150\"", "PgDn", kDiagonal, kDiagonal, " 12' 6\""},
      {16, Unit::Feet, "12' 6\"", "Home", -kDiagonal, -kDiagonal, " 12' 6\""},
      {16, Unit::Feet, "381cm<90", "Enter", 0, -150, " 12' 6\""},
      {16, Unit::Feet, "2'<30", "Enter", 20.784610f, -12, " 2' 0\""},
      {16, Unit::Feet, "3,65m", "Left", -143.700787f, 0, " 11' 11.7\""},
      {24, Unit::Inches, "3.25", "Right", 3.25f, 0, " 3.25\""},
      {24, Unit::Inches, "10cm", "Down", 0, 3.937008f, " 3.937\""},
      {24, Unit::Inches, "1'", "End", -8.485281f, 8.485281f, " 12\""},
      {24, Unit::Inches, "2,5<-135", "Enter", -1.767767f, 1.767767f, " 2.5\""},
      {5, Unit::Metres, "3.25", "Left", -325, 0, " 3.25m"},
      {5, Unit::Metres, "2.3m", "PgUp", 162.634560f, -162.634560f, " 2.3m"},
      {5, Unit::Metres, "12'6", "Down", 0, 381, " 3.81m"},
      {5, Unit::Metres, "40cm<60", "Enter", 20, -34.641016f, " .4m"},
      {80, Unit::Centimetres, "32.5cm", "Up", 0, -325, " 32.5cm"},
      {80, Unit::Centimetres, "4", "Right", 40, 0, " 4cm"},
      {80, Unit::Centimetres, "6\"", "Left", -152.4f, 0, " 15.2cm"},
      {80, Unit::Centimetres, "250mm<180", "Enter", -250, 0, " 25cm"},
  };
  for (const Case& c : cases) {
    // An empty script gives the cursor's place in a fresh drawing of this size, so the expected
    // moves are differences and don't depend on where it starts.
    const MoveRun start = RunMoves("", c.width, c.unit);
    const MoveRun run = RunMoves(Typed(c.entry, c.key), c.width, c.unit);
    const std::string what = std::string(c.entry) + " " + c.key;
    EXPECT_FLOAT_EQ(run.pen.CursorX - start.pen.CursorX, c.dx) << what;
    EXPECT_FLOAT_EQ(run.pen.CursorY - start.pen.CursorY, c.dy) << what;
    // Only the cursor moves. The start point stays, which is what makes the read-out equal the
    // typed length, and the drawing still counts as saved.
    EXPECT_EQ(run.pen.StartX, start.pen.StartX) << what;
    EXPECT_EQ(run.pen.StartY, start.pen.StartY) << what;
    EXPECT_TRUE(run.doc.DrawingSaved) << what;
    EXPECT_EQ(ReadOut(run.video()), std::string("Line Length =") + c.read_out) << what;
  }
}

// The first script stops with the field open, to look at the prompt and the corrected text. The
// second repeats it and adds the arrow, to see the move carried out and the status line put back.
TEST(TypedMove, TheFieldShowsItsFormsOnRowTwentyFiveAndBackspaceCorrects) {
  const MoveRun open = RunMoves("key =\ntype 12'7\nkey Backspace\ntype 6\n");
  const std::string row = TextRow(open.video(), 25);
  EXPECT_EQ(row.substr(1, 42), kPrompt);
  // The underscore is the field's own cursor mark behind the text. Backspace has taken the 7 away,
  // so the 6 stands in its place.
  EXPECT_EQ(row.substr(45, 6), "12'6_ ");

  const MoveRun moved = RunMoves("key =\ntype 12'7\nkey Backspace\ntype 6\nkey Right\n");
  // The cursor starts at 96 inches, the middle of 192. The sum, 246, lies past the right edge, so
  // a typed move isn't cut off at the screen.
  EXPECT_EQ(moved.pen.CursorX, 96 + 150);
  const std::string back = TextRow(moved.video(), 25);
  EXPECT_EQ(back.substr(2, 3), "16'");
  EXPECT_EQ(back.find("Move:"), std::string::npos);
  EXPECT_EQ(ReadOut(moved.video()), "Line Length = 12' 6\"");
}

// From 96 inches, 7' to the left reaches 12, and M puts the start point there. The second entry
// moves only the cursor, to 162, and L draws between the two.
TEST(TypedMove, LThenDrawsTheWallOfTheTypedLength) {
  // From 12 inches in (pixel 40) a 12'6" wall ends at 162 inches, pixel 539.
  const MoveRun run = RunMoves(Typed("7'", "Left") + "key M\n" + Typed("12'6", "Right") + "key L\n");
  const machine::Video& video = run.video();
  int drawn = 0;
  for (int x = 40; x <= 539; ++x) drawn += PlaneBit(video, x, 174);
  EXPECT_EQ(drawn, 500);
  // With 500 pixels set from 40 to 539 and both neighbours clear, the wall is exactly as long as
  // typed.
  EXPECT_FALSE(PlaneBit(video, 39, 174));
  EXPECT_FALSE(PlaneBit(video, 540, 174));
  EXPECT_EQ(run.pen.StartX, 162);
  // L carries the start point to the wall's far end and keeps the old one as the previous start.
  EXPECT_EQ(run.pen.PreviousStartX, 12);
  EXPECT_FALSE(run.doc.DrawingSaved);
}

// Each bad entry is run twice: once stopping at the message, once with a Space that clears it. The
// second run must match a run that never opened the field, in cursor, undo ring, picture and
// status row.
TEST(TypedMove, BadEntriesSayWhatTheFieldTakesAndChangeNothing) {
  struct Case {
    const char* entry;
    const char* key;
    const char* says;
  };
  const Case cases[] = {
      {"abc", "Right", "Move takes a length: 12.5, 12'6\", 150\", 3.65m, 365cm or 3650mm"},
      {"", "Right", "Move takes a length: 12.5, 12'6\", 150\", 3.65m, 365cm or 3650mm"},
      {"-3", "Left", "A length is 0 or more: the arrow or the angle gives the way"},
      {"1601'", "Down", "A length up to 100 times the screen's width"},
      {"12'6", "Enter", "Enter needs an angle, such as 12'6<45; or end the length with an arrow"},
      {"12'6<45", "Up", "After an angle, press Enter: 12'6<45"},
      {"12'6<north", "Enter", "An angle in degrees, counter-clockwise: 12'6<45 or 12'6<-30"},
  };
  // A line first, so that the undo ring holds a step the bad entry must leave alone.
  const std::string before = "key Right\nkey L\n";
  const MoveRun reference = RunMoves(before);
  for (const Case& c : cases) {
    const std::string what = std::string(c.entry) + " " + c.key;
    const MoveRun shown = RunMoves(before + Typed(c.entry, c.key));
    // The message is padded with blanks to 78 characters, so any remains of the longer prompt and
    // entry on the row would fail the comparison.
    EXPECT_EQ(TextRow(shown.video(), 25).substr(1, 78), std::string(c.says).append(78 - std::string(c.says).size(), ' '))
        << what;
    // Reading the last tone from an empty list would be undefined, so the case stops here if
    // nothing sounded.
    ASSERT_FALSE(shown.run.tones.empty()) << what;
    EXPECT_EQ(shown.run.tones.back().frequency_hz, 2000) << what;

    const MoveRun after = RunMoves(before + Typed(c.entry, c.key) + "key Space\n");
    EXPECT_EQ(after.pen.CursorX, reference.pen.CursorX) << what;
    EXPECT_EQ(after.pen.CursorY, reference.pen.CursorY) << what;
    EXPECT_EQ(after.undo.UndoIndex, reference.undo.UndoIndex) << what;
    EXPECT_EQ(after.undo.snapshots, reference.undo.snapshots) << what;
    EXPECT_EQ(CopyPlanes(after.video(), 0), CopyPlanes(reference.video(), 0)) << what;
    EXPECT_EQ(TextRow(after.video(), 25), TextRow(reference.video(), 25)) << what;
  }
}

// Zero is a valid length, unlike an empty entry: it is accepted without a tone or message, and
// with or without an angle it leaves the cursor where it was. Esc drops even a good entry.
TEST(TypedMove, EscAndAZeroLengthMoveNothingAndSayNothing) {
  // The cursor is moved off the start point first, so the read-out isn't zero and a lost or reset
  // position would show on row 25.
  const MoveRun reference = RunMoves("key Right\n");
  for (const std::string& script : {Typed("12'6", "Esc"), Typed("0", "Right"), Typed("0'0\"<45", "Enter")}) {
    const MoveRun run = RunMoves("key Right\n" + script);
    EXPECT_EQ(run.pen.CursorX, reference.pen.CursorX) << script;
    EXPECT_EQ(run.pen.CursorY, reference.pen.CursorY) << script;
    EXPECT_TRUE(run.run.tones.empty()) << script;
    EXPECT_EQ(TextRow(run.video(), 25), TextRow(reference.video(), 25)) << script;
  }
}

}  // namespace
}  // namespace kestrand::testing
