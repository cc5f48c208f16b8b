// SPDX-License-Identifier: GPL-3.0-or-later
// Drawings of host names DOS cannot hold, and a desktop start whose drawing cannot be
// opened, in the real window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "host/convert/drawings.h"
#include "support/png_reader.h"
#include "host/sdl/window/window_fixture.h"

namespace kestrand::testing {
namespace {

namespace fs = std::filesystem;

class WindowNames : public WindowFixture {
 protected:
  std::string title() const {
    const auto name = desktop->xdotool("getwindowname " + window);
    return name ? name->substr(0, name->find('\n')) : std::string();
  }
};

TEST_F(WindowNames, ALongNameOpensUnderItsShortNameAndF2WritesItBack) {
  const std::string drawing = SampleDrawing();
  std::ofstream(folder / "My Plan (copy).KTR", std::ios::binary) << drawing;
  std::ofstream(folder / "MYPLAN.KTR", std::ios::binary) << drawing;
  arguments = {(folder / "My Plan (copy).KTR").string()};
  start_program();
  EXPECT_TRUE(WaitFor(5, [&] { return title() == "MYPLAN~1.KTR - Kestrand"; })) << title();
  keys("l Right l F2");
  EXPECT_TRUE(WaitFor(5, [&] { return ReadFile(folder / "My Plan (copy).KTR") != drawing; })) << "F2 wrote elsewhere";
  EXPECT_EQ(ReadFile(folder / "MYPLAN.KTR"), drawing);
  EXPECT_TRUE(WaitFor(5, [&] { return title() == "MYPLAN~1.KTR - Kestrand"; })) << title();
}

// What the file manager runs on a double click: no standard error is ever seen, so the
// window opens and says what went wrong, as a headless run of the same shows it.
TEST_F(WindowNames, FromTheDesktopADamagedDrawingIsNamedInTheWindow) {
  std::ofstream(folder / "Broken plan.ktr", std::ios::binary) << "KT2 and nothing else";
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::setenv("HOME", folder.c_str(), 1);
  arguments = {"--desktop", (folder / "Broken plan.ktr").string()};
  start_program();
  const fs::path documents = folder / "Documents" / "Kestrand";
  keys("ctrl+F5");
  EXPECT_TRUE(WaitFor(20, [&] { return fs::exists(documents / "kestrand-0001.png"); }))
      << "stdout: " << ReadFile(folder / "stdout.txt") << "\nstderr: " << ReadFile(folder / "stderr.txt");
  std::ofstream(folder / "wait.txt") << "wait 10\n";
  const std::string headless = std::string(KESTRAND_BINARY) + " --desktop --headless --script wait.txt --screenshot " +
                               (folder / "headless.png").string() + " '" + (folder / "Broken plan.ktr").string() + "'";
  EXPECT_EQ(std::system(("cd '" + folder.string() + "' && " + headless).c_str()), 0);
  ::setenv("HOME", home.c_str(), 1);
  const Png window_shot = ReadPng(documents / "kestrand-0001.png");
  const Png headless_shot = ReadPng(folder / "headless.png");
  ASSERT_EQ(window_shot.width, 640u);
  EXPECT_EQ(window_shot.indices, headless_shot.indices) << "the window shows another screen than the headless run";
  keys("space");
  EXPECT_TRUE(program->running());
}

}  // namespace
}  // namespace kestrand::testing
