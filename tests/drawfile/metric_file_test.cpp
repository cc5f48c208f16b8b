// SPDX-License-Identifier: GPL-3.0-or-later
// Metric drawings through the file keys: the scale field's bytes, reloading, and a metric
// file opened where metric is not offered.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drawfile/file_run.h"

namespace kestrand::testing {
namespace {

using ::testing::StartsWith;

host::Options Metric() {
  host::Options options;
  options.metric_units = true;
  return options;
}

std::string NewMetricDrawing(const std::string& width, char unit_key) {
  return "key N\ntype " + width + "\nkey Enter\nkey " + std::string(1, unit_key) + "\nkey Space\nwait 100\n";
}

// A wall two units right of the centre, saved as PLAN.
const std::string kWallSaved = "key M\nkey Right\nkey Right\nkey L\nkey F3\ntype plan\nkey Enter\n";

TEST(MetricFile, TheScaleFieldHoldsTheWidthAndTheMetricMarkAndReadsBack) {
  struct Case {
    std::string width;
    char unit_key;
    int16_t screen_width;
    char mark;
    std::string field, status;
  };
  const Case cases[] = {
      {"5", 'm', 5, 'm', "   5m", "  5m               PLAN"},
      {"80", 'c', 80, 'c', "  80c", "  80cm             PLAN"},
      {"999", 'm', 999, 'm', " 999m", "  999m             PLAN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    TempFolder drive;
    const auto saved = RunOnDrive(drive, NewMetricDrawing(c.width, c.unit_key) + kWallSaved, {}, Metric());
    ASSERT_EQ(saved.exit_code, 0) << saved.message;
    const std::string file = drive.read("PLAN.KTR");
    EXPECT_EQ(file, FileOfScreen(saved, c.screen_width, c.mark, "PLAN"));
    ASSERT_GE(file.size(), 13u);
    EXPECT_EQ(file.substr(file.size() - 13), c.field + "    PLAN");

    // Reloaded over a feet drawing, in a run that offers no metric units.
    const auto loaded = RunOnDrive(drive, kNewDrawing + "key F4\ntype plan\nkey Enter\nkey Right\nwait 100\n");
    ASSERT_EQ(loaded.exit_code, 0) << loaded.message;
    EXPECT_THAT(Row25(loaded), StartsWith(c.status));
    EXPECT_EQ(Row25(loaded).substr(55, 16), std::string("Line Length = 1") + (c.mark == 'm' ? "m" : "c"));
    EXPECT_EQ(FileOfScreen(loaded, c.screen_width, c.mark, "PLAN"), file);
  }
}

TEST(MetricFile, LoadDrawingOpensAMetricFileAsMetricInAnImperialRun) {
  TempFolder drive;
  ASSERT_EQ(RunOnDrive(drive, NewMetricDrawing("5", 'm') + kWallSaved, {}, Metric()).exit_code, 0);
  // From the opening menu: Load Drawing, the name typed; then the wall's length again.
  const auto run = RunOnDrive(drive, "key L\ntype plan\nkey Enter\nwait 100\nkey M\nkey Left\nkey Left\nwait 100\n");
  ASSERT_EQ(run.exit_code, 0) << run.message;
  EXPECT_THAT(Row25(run), StartsWith("  5m               PLAN"));
  EXPECT_EQ(Row25(run).substr(55, 19), "Line Length = 2m   ");
  // Saved again from there, the file keeps its metric mark.
  const auto again = RunOnDrive(drive, "key L\ntype plan\nkey Enter\nwait 100\nkey L\nkey F2\nwait 100\n");
  ASSERT_EQ(again.exit_code, 0) << again.message;
  const std::string file = drive.read("PLAN.KTR");
  EXPECT_EQ(file.substr(file.size() - 13), "   5m    PLAN");
}

}  // namespace
}  // namespace kestrand::testing
