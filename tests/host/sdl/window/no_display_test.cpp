// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "host/sdl/window/desktop.h"

namespace kestrand::testing {
namespace {

// Runs the program with no display at all; its exit status and standard error.
std::pair<int, std::string> RunWithoutDisplay(const std::string& environment) {
  const std::filesystem::path err = FreshFolder("no-display") / "stderr.txt";
  const std::string command =
      "env -u DISPLAY -u WAYLAND_DISPLAY " + environment + " '" KESTRAND_BINARY "' 2> '" + err.string() + "'";
  const int status = std::system(command.c_str());
  const std::string text = ReadFile(err);
  std::filesystem::remove_all(err.parent_path());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

TEST(NoDisplay, SaysSoInOneLineNamingHeadlessAndExitsWithStatus1) {
  // Asked for X11 by name, and left to SDL, which falls back to drawing into memory.
  std::vector<std::string> environments = {"SDL_VIDEODRIVER=x11"};
  if (!std::filesystem::exists("/dev/dri")) environments.push_back("-u SDL_VIDEODRIVER");
  for (const std::string& environment : environments) {
    const auto [status, err] = RunWithoutDisplay(environment);
    EXPECT_EQ(status, 1) << environment;
    EXPECT_NE(err.find("--headless"), std::string::npos) << environment << ": " << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << environment << ": " << err;
  }
}

}  // namespace
}  // namespace kestrand::testing
