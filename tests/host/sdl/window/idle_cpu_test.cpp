// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "host/sdl/window/window_fixture.h"

namespace kestrand::testing {
namespace {

// User and system time of a process so far, in seconds (fields 14 and 15 of its stat).
double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The command name in brackets may hold blanks: count fields after its closing bracket.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  long long utime = 0, stime = 0;
  for (int number = 3; fields >> field; ++number) {
    if (number == 14) utime = std::stoll(field);
    if (number == 15) {
      stime = std::stoll(field);
      break;
    }
  }
  return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

using IdleWindow = WindowFixture;

TEST_F(IdleWindow, EditorWaitingForInputUsesUnderHalfASecondOfProcessorIn10Seconds) {
  keys("n 1 6 Return f space");
  keys("Right l");
  screenshot();
  quiet();
  ASSERT_TRUE(program->running()) << ReadFile(folder / "stderr.txt");
  const double before = CpuSeconds(program->pid());
  std::this_thread::sleep_for(std::chrono::seconds(10));
  const double used = CpuSeconds(program->pid()) - before;
  EXPECT_LT(used, 0.5) << "busy waiting while idle";
  program->stop(SIGKILL);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kestrand::testing
