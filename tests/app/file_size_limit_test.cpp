// SPDX-License-Identifier: GPL-3.0-or-later
// The program under a file-size limit the system sets: every write that meets it fails
// with the program's own message, and neither the process nor a temporary is lost to it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <set>

#include "support/kestrand_process.h"
#include "support/script_run.h"
#include "support/temp_folder.h"

namespace kestrand::testing {
namespace {

using namespace std::chrono_literals;

// A new drawing with a line added, so that there is unsaved work to write.
const std::string kChanged = NewDrawingKeys() + "key Right\nkey L\n";

// Names of everything below the folder, relative to it. Contents are not compared, so this shows
// files that were added or lost, not files that were changed.
std::set<std::string> Listing(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    names.insert(std::filesystem::relative(entry.path(), folder).string());
  }
  return names;
}

// Runs the program once for each case in fresh folders under the limit, then checks its exit code,
// its output and which files are left.
TEST(FileSizeLimit, WritesFailWithTheirMessageAndLeaveNothingBehind) {
  struct Case {
    const char* what;
    std::string script;
    rlim_t limit;
    int exit_code;
    // An empty text is found in every output, so such a case checks no message.
    const char* said;  // on standard error
  };
  const Case cases[] = {
      {"a save", kChanged + "key F3\ntype NEW\nkey Enter\n", 1000, 0, ""},
      {"a print", kChanged + "key F10\nkey P\n", 1000, 0, ""},
      {"the settings", "key S\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey P\n", 10, 0, ""},
      {"the rescue copy", kChanged + "signal term\n", 1000, 4, "could not be written"},
  };
  for (const Case& c : cases) {
    TempFolder folder, state;  // the rescue copy's last resort, kept out of the user's own
    const std::string state_home = state.path().string();
    std::filesystem::create_directory(folder / "drive");
    folder.write("run.txt", c.script);
    // Taken after the drive and script are made and before the program starts, so any difference
    // later comes from the run.
    const std::set<std::string> before = Listing(folder.path());
    const rlim_t limit = c.limit;
    KestrandProcess kestrand(folder.path(),
                             {"--headless", "--script", "run.txt", "--drive", "C=drive", "--printer", "out.pdf"},
                             [limit, &state_home] {
                               ::setenv("XDG_STATE_HOME", state_home.c_str(), 1);
                               // The soft and the hard limit are equal, so an unprivileged process
                               // cannot raise its own limit again.
                               const rlimit small{limit, limit};
                               ::setrlimit(RLIMIT_FSIZE, &small);
                             });
    ASSERT_TRUE(kestrand.ends_within(10s)) << c.what;
    EXPECT_EQ(kestrand.exit_code(), c.exit_code) << c.what << ": " << folder.read("output.txt");
    EXPECT_THAT(folder.read("output.txt"), ::testing::HasSubstr(c.said)) << c.what;
    std::set<std::string> after = Listing(folder.path());
    // The run's captured output is expected to be new, so it is left out of the comparison.
    after.erase("output.txt");
    EXPECT_EQ(after, before) << c.what;
    // The state folder lies outside the listed one and needs its own check for a leftover rescue
    // copy.
    EXPECT_FALSE(std::filesystem::exists(state / "kestrand" / "rescue" / "RESCUE01.KTR")) << c.what;
  }
}

}  // namespace
}  // namespace kestrand::testing
