// SPDX-License-Identifier: GPL-3.0-or-later
// Two real programs in one folder ended at the same moment, as a logout ends them.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <set>
#include <string>

#include "support/script_run.h"
#include "support/temp_folder.h"

namespace kestrand::testing {
namespace {

// A drawing with a line in it, not saved; a screenshot to say the run has got that far;
// then long enough at work that both programs are still busy when the end comes.
std::string BusyScript(const std::filesystem::path& shot) {
  std::string script = NewDrawingKeys() + "key L\nshot " + shot.string() + "\n";
  // A fill of the whole drawing and its undo: real work for each short line.
  for (int i = 0; i < 60'000; ++i) script += "key Alt-1\nkey Backspace\n";
  return script;
}

// Waits until the file is there, for as long as a slow build may need.
bool AppearsSoon(const std::filesystem::path& file) {
  for (int i = 0; i < 3000 && !std::filesystem::exists(file); ++i) ::usleep(10'000);
  return std::filesystem::exists(file);
}

pid_t Start(const TempFolder& drive, const std::filesystem::path& script, const std::filesystem::path& output) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out < 0 || ::chdir(drive.path().c_str()) != 0) ::_exit(127);
  ::dup2(out, STDERR_FILENO);
  ::dup2(out, STDOUT_FILENO);
  ::execl(KESTRAND_BINARY, KESTRAND_BINARY, "--headless", "--script", script.c_str(), static_cast<char*>(nullptr));
  ::_exit(127);
}

TEST(RescueRace, TwoProgramsEndedTogetherNeverShareACopy) {
  constexpr int kRounds = 20;
  TempFolder side;
  for (size_t i = 0; i < 2; ++i) {
    side.write("busy" + std::to_string(i), BusyScript(side / ("shot" + std::to_string(i) + ".png")));
  }
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempFolder drive;
    std::array<pid_t, 2> children{};
    for (size_t i = 0; i < 2; ++i) {
      std::filesystem::remove(side / ("shot" + std::to_string(i) + ".png"));
      children[i] = Start(drive, side / ("busy" + std::to_string(i)), side / ("out" + std::to_string(i)));
    }
    // Both at work on their drawings, then ended in the same instant, as a logout ends them.
    for (size_t i = 0; i < 2; ++i) EXPECT_TRUE(AppearsSoon(side / ("shot" + std::to_string(i) + ".png")));
    for (pid_t child : children) ::kill(child, SIGTERM);
    std::set<std::string> named;
    for (size_t i = 0; i < 2; ++i) {
      int status = 0;
      ASSERT_EQ(::waitpid(children[i], &status, 0), children[i]);
      const std::string said = side.read("out" + std::to_string(i));
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM) << status << ": " << said;
      std::smatch found;
      ASSERT_TRUE(std::regex_search(said, found, std::regex("written to (.*RESCUE0[12]\\.KTR)"))) << said;
      named.insert(found[1]);
    }
    EXPECT_EQ(named.size(), 2u);
    for (const char* name : {"RESCUE01.KTR", "RESCUE02.KTR"}) EXPECT_EQ(drive.read(name).substr(0, 3), "KT2");
  }
}

}  // namespace
}  // namespace kestrand::testing
