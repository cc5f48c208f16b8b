// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "support/required_tool.h"
#include "host/sdl/window/desktop.h"

namespace kestrand::testing {
namespace {

// The window closes when the program ends by itself; what it left on the text screen must
// not vanish with it.
TEST(WindowEnd, TheHardwareMessageReachesStandardOutput) {
  KESTRAND_REQUIRE_TOOL(Installed("Xvfb"), "Xvfb (Debian package xvfb)");
  VirtualDesktop desktop;
  ASSERT_FALSE(desktop.display().empty()) << "Xvfb did not start";
  const std::filesystem::path folder = FreshFolder("left-over-text");
  Child program({KESTRAND_BINARY, "--cpu", "8086"}, desktop.display(), folder, folder / "stdout.txt",
                folder / "stderr.txt");
  ASSERT_TRUE(WaitFor(20, [&] { return !program.running(); })) << "the program did not end";
  EXPECT_EQ(program.exit_status(), 0);
  EXPECT_EQ(ReadFile(folder / "stdout.txt"), "You need at least an EGA and an 80286 to run KESTRAND.\n");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kestrand::testing
