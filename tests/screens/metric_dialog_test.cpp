// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "screen_pictures.h"
#include "support/script_run.h"

namespace kestrand::testing {
namespace {

host::Options Metric() {
  host::Options options;
  options.metric_units = true;
  return options;
}

// The opening menu's New Drawing and a width, the unit question then waiting.
std::string UpToTheUnit(const std::string& width) { return "type n\ntype " + width + "\nkey enter\nwait 300\n"; }

TEST(MetricDialog, TheUnitQuestionOffersFourUnitsInAWiderFrameAndTheTextNamesThem) {
  TempFolder drive;
  const host::ScriptRun run = RunOnDrive(drive, UpToTheUnit("5"), {}, Metric());
  ASSERT_EQ(run.exit_code, 0) << run.message;
  const Screen shown = Capture(run.pc->console);
  EXPECT_EQ(shown.bytes[9].substr(1, 32), "\xC9" + std::string(30, '\xCD') + "\xBB");
  EXPECT_EQ(shown.bytes[12].substr(1, 32), "\xBA" "  Feet   Inches   Metres   cm \xBA");
  EXPECT_EQ(shown.bytes[13].substr(1, 32), "\xC8" + std::string(30, '\xCD') + "\xBC");
  // Feet highlighted, the others in the question's colours.
  EXPECT_EQ(shown.colours[12].substr(3, 6), "GGGGGG");
  EXPECT_EQ(shown.colours[12].substr(10, 22), std::string(22, 'g'));
  EXPECT_EQ(shown.bytes[11].substr(34, 39), "of measure: feet, inches, metres or cm.");
  // The explaining text still starts at column 35, the frame ending before it.
  EXPECT_EQ(shown.bytes[8].substr(33, 40), " Specify a number between 2 and 999 that");
}

TEST(MetricDialog, EachUnitByItsLetterOrByArrowsOpensItsDrawing) {
  struct Case {
    std::string keys;  // after the width
    std::string size;  // the dialog's size line, from its column
    int column;
    std::string scale;  // row 25 from column 3
  };
  const Case cases[] = {
      {"key f\n", " 5'x 3' 10\" ", 12, "5' "},
      {"key i\n", " 5\"x 3.82\" ", 13, "5\" "},
      {"key m\n", " 5mx 3.82m ", 13, "5m "},
      {"key c\n", " 5cmx 3.8cm ", 12, "5cm "},
      {"key C\n", " 5cmx 3.8cm ", 12, "5cm "},
      {"key enter\n", " 5'x 3' 10\" ", 12, "5' "},
      {"key right\nkey enter\n", " 5\"x 3.82\" ", 13, "5\" "},
      {"key right\nkey right\nkey enter\n", " 5mx 3.82m ", 13, "5m "},
      {"key tab\nkey tab\nkey tab\nkey enter\n", " 5cmx 3.8cm ", 12, "5cm "},
      {"key left\nkey enter\n", " 5cmx 3.8cm ", 12, "5cm "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TempFolder drive;
    const host::ScriptRun at_size = RunOnDrive(drive, UpToTheUnit("5") + c.keys + "wait 300\n", {}, Metric());
    ASSERT_EQ(at_size.exit_code, 0) << at_size.message;
    const Screen shown = Capture(at_size.pc->console);
    EXPECT_EQ(shown.bytes[16].substr(size_t(c.column - 1), c.size.size()), c.size);
    // The wider unit frame is blanked with the rest of the question.
    EXPECT_EQ(std::string() + shown.colours[12][1] + shown.colours[12][32], "00");
    EXPECT_EQ(shown.colours[9].substr(1, 32), std::string(32, '0'));

    const host::ScriptRun editing =
        RunOnDrive(drive, UpToTheUnit("5") + c.keys + "wait 300\nkey space\nwait 300\n", {}, Metric());
    ASSERT_EQ(editing.exit_code, 0) << editing.message;
    ASSERT_TRUE(editing.pc->video.graphics());
    EXPECT_EQ(TextRow(editing.pc->video, 25).substr(2, c.scale.size()), c.scale);
  }
}

// M and C are no choice there: the question still waits.
TEST(MetricDialog, AnImperialRunOffersFeetAndInchesOnly) {
  TempFolder drive;
  const host::ScriptRun run = RunOnDrive(drive, UpToTheUnit("5") + "key m\nkey c\nwait 300\n");
  ASSERT_EQ(run.exit_code, 0) << run.message;
  const Screen shown = Capture(run.pc->console);
  EXPECT_EQ(shown.bytes[12].substr(6, 25), "\xBA" "    Feet    Inches     \xBA");
  EXPECT_EQ(shown.bytes[11].substr(34, 34), "of measure, either feet or inches.");
}

}  // namespace
}  // namespace kestrand::testing
