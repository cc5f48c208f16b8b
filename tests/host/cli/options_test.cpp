// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/cli/options.h"
#include "support/parse_options.h"

namespace kestrand::host {
namespace {

using testing::Parse;

// Feeds argument lists to Parse and looks at what comes back: the fields of the options on
// success, or no options and a message in error on refusal. The accepted lists cover explicit
// values, defaults and paths under --desktop. The refused ones are a table of bad lists, each
// paired with a piece of text its message must contain. The usage text is checked against a list
// of option names.
TEST(Options, EveryOptionLandsInItsField) {
  std::string error;
  // Both spellings are mixed on purpose, a value as the next argument and a value after an equals
  // sign. In "--drive=D=/srv" the first equals sign ends the option name and the second separates
  // the letter from the folder.
  const auto options = Parse({"--headless", "--script", "run.txt", "--drive", "a=/tmp", "--drive=D=/srv",
                              "--screenshot", "s.png", "--text=t.txt", "--plane1", "p.pbm", "--tones", "n.txt",
                              "--cpu", "8086", "--adapter", "mono"},
                             error);
  ASSERT_TRUE(options.has_value()) << error;
  EXPECT_TRUE(options->headless);
  EXPECT_EQ(options->script, "run.txt");
  using Drive = std::pair<char, std::string>;
  // Drives keep the order of the command line, and the letter is upper-cased, so "a=/tmp" is
  // stored under 'A'.
  EXPECT_EQ(options->drives, (std::vector<Drive>{{'A', "/tmp"}, {'D', "/srv"}}));
  EXPECT_EQ(options->screenshot, "s.png");
  EXPECT_EQ(options->text, "t.txt");
  EXPECT_EQ(options->plane1, "p.pbm");
  EXPECT_EQ(options->tones, "n.txt");
  EXPECT_EQ(options->hardware.cpu, machine::CpuClass::i8086);
  EXPECT_EQ(options->hardware.adapter, machine::AdapterClass::Mono);
}

// A desktop start changes folder before the run: what the command line names relative to
// the folder it was started in must still be found there.
TEST(Options, WithDesktopRelativeFoldersAndFilesAreTakenFromTheWorkingFolder) {
  std::string error;
  const auto options = Parse({"--desktop", "--headless", "--script", "run.txt", "--drive", "D=plans", "--drive",
                              "E=/srv", "--text", "t.txt"},
                             error);
  ASSERT_TRUE(options) << error;
  // The expected paths are built from the current folder, so the test holds wherever it is
  // started.
  const std::string here = std::filesystem::current_path().string();
  EXPECT_EQ(options->script, here + "/run.txt");
  EXPECT_EQ(options->text, here + "/t.txt");
  EXPECT_EQ(options->drives[0].second, here + "/plans");
  // An absolute path passes through without the working folder in front.
  EXPECT_EQ(options->drives[1].second, "/srv");
}

TEST(Options, NoOptionsMeanAWindowOnA286WithEga) {
  std::string error;
  const auto options = Parse({}, error);
  ASSERT_TRUE(options.has_value()) << error;
  EXPECT_FALSE(options->headless);
  EXPECT_TRUE(options->drives.empty());
  EXPECT_EQ(options->hardware.cpu, machine::CpuClass::i286);
  EXPECT_EQ(options->hardware.adapter, machine::AdapterClass::Ega);
}

TEST(Options, HelpAndVersionNeedNothingElse) {
  std::string error;
  EXPECT_TRUE(Parse({"--help"}, error)->help);
  EXPECT_TRUE(Parse({"--version"}, error)->version);
  // --headless without --script is refused, but a request for help lifts that rule.
  EXPECT_TRUE(Parse({"--headless", "--help"}, error)->help);
}

TEST(Options, BadOptionsAreRefusedWithAMessageNamingThem) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // The message column holds only the telling fragment. "c=/tmp" with "C=/srv" counts as the same
  // drive twice because the letters are compared without regard to case.
  const Case cases[] = {
      {{"--frobnicate"}, "--frobnicate"},
      {{"extra.drawing.ktr"}, "there is no file \"extra.drawing.ktr\""},
      {{"--headless"}, "--script"},
      {{"--headless", "--script"}, "--script needs a value"},
      {{"--script", "run.txt"}, "--headless"},
      {{"--screenshot", "s.png"}, "--headless"},
      {{"--drive", "C"}, "L=DIR"},
      {{"--drive", "1=/tmp"}, "L=DIR"},
      {{"--drive", "C="}, "L=DIR"},
      {{"--drive", "c=/tmp", "--drive", "C=/srv"}, "twice"},
      {{"--cpu", "386"}, "8086 or 286"},
      {{"--adapter", "vga"}, "ega, cga or mono"},
      {{"--cpu"}, "--cpu needs a value"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.args, error).has_value()) << c.args[0];
    EXPECT_THAT(error, ::testing::HasSubstr(c.message)) << c.args[0];
  }
}

TEST(Options, UsageNamesEveryOption) {
  const std::string usage = UsageText();
  // This list is kept by hand: a new option is checked against the usage text only once it is
  // added here.
  for (const char* option : {"--headless", "--script", "--drive", "--screenshot", "--text", "--plane1", "--tones",
                             "--cpu", "--adapter", "--help", "--version", "--desktop", "--paper", "--export-type",
                             "--export-filename", "--export-dir", "--export-dpi", "--print", "--thumbnail"}) {
    EXPECT_THAT(usage, ::testing::HasSubstr(option));
  }
}

}  // namespace
}  // namespace kestrand::host
