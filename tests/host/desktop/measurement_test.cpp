// SPDX-License-Identifier: GPL-3.0-or-later
// --units, and the system's measurement setting behind --desktop, read from locales built
// for the test (from the locales package's sources, so no system locale need be set up).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <string>

#include "host/desktop/measurement.h"
#include "support/parse_options.h"
#include "support/script_run.h"
#include "support/temp_folder.h"

namespace kestrand::host {
namespace {

using testing::Parse;

TEST(Units, TheOptionSaysMetricOrImperialAndNothingElse) {
  std::string error;
  EXPECT_EQ(Parse({"--units", "metric"}, error)->metric_units, true);
  EXPECT_EQ(Parse({"--units=imperial"}, error)->metric_units, false);
  EXPECT_EQ(Parse({}, error)->metric_units, std::nullopt);
  EXPECT_FALSE(Parse({"--units", "si"}, error));
  EXPECT_THAT(error, ::testing::HasSubstr("--units must be metric or imperial, not \"si\""));
  EXPECT_FALSE(Parse({"--units"}, error));
  EXPECT_THAT(error, ::testing::HasSubstr("--units needs a value"));
  EXPECT_THAT(UsageText(), ::testing::HasSubstr("--units metric|imperial"));
}

// The locale variables of the environment for one test, put back afterwards.
class LocaleEnvironment : public ::testing::Test {
 protected:
  static constexpr const char* kVariables[] = {"LC_ALL", "LC_MEASUREMENT", "LANG", "LOCPATH"};

  static void SetUpTestSuite() {
    folder_ = new testing::TempFolder;
    for (const char* locale : {"de_DE", "en_US"}) {
      const std::string command = "localedef -i " + std::string(locale) + " -f UTF-8 " +
                                  (*folder_ / (std::string(locale) + ".UTF-8")).string() + " >/dev/null 2>&1";
      ASSERT_EQ(std::system(command.c_str()), 0) << locale << ": the locales package's sources are missing "
                                                 << "(tools/install-deps.sh --tests installs them)";
    }
  }
  static void TearDownTestSuite() { delete folder_; }

  void SetUp() override {
    for (const char* name : kVariables) {
      const char* value = ::getenv(name);
      kept_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(name);
    }
    ::setenv("LOCPATH", folder_->path().c_str(), 1);
  }
  void TearDown() override {
    for (const auto& [name, value] : kept_) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
  }

  static testing::TempFolder* folder_;
  std::vector<std::pair<std::string, std::optional<std::string>>> kept_;
};

testing::TempFolder* LocaleEnvironment::folder_ = nullptr;

TEST_F(LocaleEnvironment, TheMeasurementSettingInGlibcsOrder) {
  struct Case {
    const char* lc_all;
    const char* lc_measurement;
    const char* lang;
    bool metric;
  };
  const Case cases[] = {
      {nullptr, "de_DE.UTF-8", nullptr, true},
      {nullptr, "en_US.UTF-8", nullptr, false},
      {nullptr, nullptr, "de_DE.UTF-8", true},
      {nullptr, "de_DE.UTF-8", "en_US.UTF-8", true},   // LC_MEASUREMENT over LANG
      {nullptr, "en_US.UTF-8", "de_DE.UTF-8", false},
      {"en_US.UTF-8", "de_DE.UTF-8", nullptr, false},  // LC_ALL over both
      {"de_DE.UTF-8", "en_US.UTF-8", nullptr, true},
      // No locale chosen: the C locale says metric, but no one chose it.
      {nullptr, nullptr, nullptr, false},
      {"C", nullptr, nullptr, false},
      {"POSIX", nullptr, nullptr, false},
      {"C.UTF-8", nullptr, nullptr, false},
      // A locale the system does not have is no choice either.
      {nullptr, "xx_XX.UTF-8", nullptr, false},
  };
  for (const Case& c : cases) {
    for (const auto& [name, value] : {std::pair{"LC_ALL", c.lc_all}, {"LC_MEASUREMENT", c.lc_measurement},
                                      {"LANG", c.lang}}) {
      if (value) ::setenv(name, value, 1);
      else ::unsetenv(name);
    }
    EXPECT_EQ(SystemMeasuresMetric(), c.metric) << (c.lc_all ? c.lc_all : "-") << " "
                                                << (c.lc_measurement ? c.lc_measurement : "-") << " "
                                                << (c.lang ? c.lang : "-");
  }
}

TEST_F(LocaleEnvironment, TheDesktopSettingDecidesOnlyUnderDesktopAndWithoutUnits) {
  ::setenv("LC_MEASUREMENT", "de_DE.UTF-8", 1);
  std::string error;
  EXPECT_TRUE(MetricOffered(*Parse({"--desktop"}, error)));
  EXPECT_FALSE(MetricOffered(*Parse({}, error)));
  EXPECT_FALSE(MetricOffered(*Parse({"--desktop", "--units", "imperial"}, error)));
  ::setenv("LC_MEASUREMENT", "en_US.UTF-8", 1);
  EXPECT_FALSE(MetricOffered(*Parse({"--desktop"}, error)));
  EXPECT_TRUE(MetricOffered(*Parse({"--units", "metric"}, error)));
}

// The whole way: a --desktop run on a metric machine asks for one of four units, on a
// machine set to the US for one of two.
TEST_F(LocaleEnvironment, ADesktopRunOffersMetricOnAMetricMachine) {
  for (const auto& [locale, row] : {std::pair{"de_DE.UTF-8", "\xBA  Feet   Inches   Metres   cm \xBA"},
                                    {"en_US.UTF-8", "     \xBA    Feet    Inches     \xBA  "}}) {
    ::setenv("LC_MEASUREMENT", locale, 1);
    testing::TempFolder drive;
    std::string error;
    const auto options = Parse({"--headless", "--desktop", "--script", "given.txt", "--drive", "C=" + drive.path().string()}, error);
    ASSERT_TRUE(options) << error;
    const ScriptRun run = RunScript("type n\ntype 5\nkey enter\nwait 300\n", *options);
    ASSERT_EQ(run.exit_code, 0) << run.message;
    std::string shown;
    for (int column = 2; column <= 33; ++column) shown += char(run.pc->video.cell(12, column - 1).character);
    EXPECT_EQ(shown, row) << locale;
  }
}

}  // namespace
}  // namespace kestrand::host
