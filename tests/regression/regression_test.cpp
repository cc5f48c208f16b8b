// SPDX-License-Identifier: GPL-3.0-or-later
// Every recorded run of the kestrand binary, replayed: the same script must leave the
// same bytes in every output file, the same mid-run screenshots and the same status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "support/script_run.h"

namespace kestrand::testing {
namespace {

namespace fs = std::filesystem;

// Each folder here is one case: script.txt, an optional options.txt and an expected folder with
// the output files and status.txt.
const fs::path kCases = fs::path(KESTRAND_SOURCE_DIR) / "tests/regression/cases";

// A file that cannot be opened reads as an empty string, so a missing file looks the same as an
// empty one here.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Directory iteration has no set order, so the names are sorted to keep the order of the tests
// stable.
std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kCases)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The same command line as record.sh.
int RunCase(const fs::path& case_dir, const TempFolder& work) {
  fs::create_directory(work / "c");
  fs::copy_file(case_dir / "script.txt", work / "script.txt");
  std::string options;
  if (fs::exists(case_dir / "options.txt")) options = ReadFile(case_dir / "options.txt");
  // The options go into the middle of a shell command. A line break left in would end the command
  // there and cut off the redirection that follows.
  std::erase(options, '\n');
  const std::string command = "cd '" + work.path().string() + "' && '" KESTRAND_BINARY
                              "' --headless --script script.txt --drive C=c --screenshot screen.png"
                              " --text screen.txt --plane1 plane1.pbm --tones tones.txt " +
                              options + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  // The script is input, and left in place it would be listed as an extra output file.
  fs::remove(work / "script.txt");
  if (fs::is_empty(work / "c")) fs::remove(work / "c");
  // A status that is not a normal exit becomes -1, which no exit status from 0 to 255 can equal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every file a run leaves, the drive's own included, by its path below the folder.
std::set<std::string> FileNames(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    // Paths are made relative so that the sets from two different roots can be compared.
    // Directories are left out, so an empty one makes no difference.
    if (entry.is_regular_file()) names.insert(fs::relative(entry.path(), dir).string());
  }
  return names;
}

class Recorded : public ::testing::TestWithParam<std::string> {};

TEST_P(Recorded, GivesTheSameBytes) {
  const fs::path case_dir = kCases / GetParam();
  const fs::path expected = case_dir / "expected";
  TempFolder work;
  const int status = RunCase(case_dir, work);
  // The recorded status is a decimal number and a newline: exit status 0 is "0\n".
  EXPECT_EQ(std::to_string(status) + "\n", ReadFile(expected / "status.txt"));
  std::set<std::string> names = FileNames(expected);
  // The status is kept only on the recorded side, so its name must go before the two sets are
  // compared.
  names.erase("status.txt");
  // Comparing whole sets catches extra files as well as missing ones. The loop below cannot do
  // that: it sees only expected names, and a missing file equals an expected empty one.
  EXPECT_EQ(FileNames(work.path()), names);
  for (const std::string& name : names) {
    EXPECT_TRUE(ReadFile(work / name) == ReadFile(expected / name)) << name << " differs";
  }
}

// The folder name becomes the test's name, so it must be unique and hold only what GoogleTest
// allows there: letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Runs, Recorded, ::testing::ValuesIn(CaseNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace kestrand::testing
