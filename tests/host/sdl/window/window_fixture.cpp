// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/window/window_fixture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "host/sdl/letterbox.h"
#include "support/required_tool.h"

namespace kestrand::testing {

namespace {

bool AllBlack(const Grab& grab) {
  return std::all_of(grab.pixels.begin(), grab.pixels.end(), [](uint32_t pixel) { return pixel == 0; });
}

}  // namespace

void WindowFixture::SetUp() {
  KESTRAND_REQUIRE_TOOL(Installed("Xvfb") && Installed("xdotool"), "Xvfb and xdotool (Debian packages xvfb, xdotool)");
  folder = FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  start_desktop();
  if (HasFatalFailure() || IsSkipped()) return;
  start_program();
}

void WindowFixture::start_desktop() {
  // The server goes last: libX11 ends its clients when it goes first.
  grabber.reset();
  program.reset();
  window_manager.reset();
  desktop.emplace(screen_size);
  ASSERT_FALSE(desktop->display().empty()) << "Xvfb did not start";
  if (with_window_manager) {
    KESTRAND_REQUIRE_TOOL(Installed("openbox"), "a window manager (Debian package openbox)");
    window_manager.emplace(std::vector<std::string>{"openbox"}, desktop->display(), folder, folder / "wm-out.txt",
                           folder / "wm-err.txt");
    // It has taken the display once the root window names it; a loaded machine may take a while.
    const std::string probe = "DISPLAY=" + desktop->display() + " xprop -root _NET_SUPPORTING_WM_CHECK 2>&1";
    ASSERT_TRUE(WaitFor(30, [&] { return std::system((probe + " | grep -q 'window id'").c_str()) == 0; }))
        << "openbox did not take display " << desktop->display()
        << (window_manager->running() ? " and still runs" : " and has ended")
        << "; xprop: " << CommandOutput(probe).value_or("(failed)")
        << "; its output: " << ReadFile(folder / "wm-out.txt") << ReadFile(folder / "wm-err.txt");
  }
  if (!keyboard_layout.empty()) {
    if (!Installed("setxkbmap")) GTEST_SKIP() << "needs setxkbmap (Debian package x11-xkb-utils)";
    const std::string set = "DISPLAY=" + desktop->display() + " setxkbmap " + keyboard_layout;
    ASSERT_EQ(std::system(set.c_str()), 0) << set;
  }
}

// libX11 ends the process when its server goes first.
void WindowFixture::TearDown() {
  grabber.reset();
  program.reset();
  window_manager.reset();
  desktop.reset();
  if (!folder.empty()) std::filesystem::remove_all(folder);
}

void WindowFixture::start_program() {
  grabber.reset();
  program.reset();
  std::vector<std::string> argv = {KESTRAND_BINARY};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  program.emplace(argv, desktop->display(), folder, folder / "stdout.txt", folder / "stderr.txt");
  ASSERT_GT(program->pid(), 0);
  // "Kestrand" on the opening screen, "PLAN.KTR - Kestrand" once a drawing is open.
  const auto found = desktop->xdotool("search --sync --name 'Kestrand$'");
  ASSERT_TRUE(found && !found->empty()) << "no window; stderr: " << ReadFile(folder / "stderr.txt");
  window = found->substr(0, found->find('\n'));
  // A window manager hands out the focus itself: ask it, as a click on the window would.
  const std::string focus = window_manager ? "windowactivate --sync " : "windowfocus --sync ";
  ASSERT_TRUE(desktop->xdotool(focus + window));
  grabber.emplace(desktop->display(), std::stoul(window));
  ASSERT_TRUE(grabber->ok()) << "cannot read the window through libX11";
  // The first picture comes once the program runs on the window and reads its input.
  ASSERT_TRUE(WaitFor(20, [&] { return !AllBlack(picture()); })) << "the window stayed black";
}

Grab WindowFixture::picture() const {
  const auto [width, height] = window_size();
  return grabber->grab(0, 0, width, height);
}

void WindowFixture::keys(const std::string& names) {
  ASSERT_TRUE(desktop->xdotool("key --delay 30 " + names)) << names;
}

void WindowFixture::click(int x, int y, int count) {
  // The editor looks at the buttons before its key buffer: keys typed before the click
  // must have been dealt with first.
  quiet();
  const auto [width, height] = window_size();
  ASSERT_GT(width, 0);
  // X11 gives SDL window coordinates in output pixels: no density scaling here.
  const host::Letterbox box = host::FitPicture(width, height, width, height);
  const int wx = int(std::floor(box.picture.x + (x + 0.5) * box.picture.w / 640));
  const int wy = int(std::floor(box.picture.y + (y + 0.5) * box.picture.h / 350));
  const host::PicturePoint aimed = host::PictureAt(box, wx, wy);
  ASSERT_EQ(int(std::floor(aimed.x)), x);
  ASSERT_EQ(int(std::floor(aimed.y)), y);
  // The pointer first, and the click once the window shows the pointer there and the
  // program has done with the move, as a hand would.
  const Grab before = picture();
  ASSERT_TRUE(desktop->xdotool("mousemove --window " + window + " " + std::to_string(wx) + " " + std::to_string(wy)));
  ASSERT_TRUE(WaitFor(10, [&] { return picture().pixels != before.pixels; })) << "the pointer did not move";
  quiet();
  const Grab pointed = picture();
  ASSERT_TRUE(desktop->xdotool("click --repeat " + std::to_string(count) + " --delay 60 1"));
  // Every click moves the cursor or draws: done once that shows and the picture rests.
  ASSERT_TRUE(WaitFor(10, [&] { return picture().pixels != pointed.pixels; })) << "the click changed nothing";
  quiet();
}

std::filesystem::path WindowFixture::screenshot() {
  char name[32];
  std::snprintf(name, sizeof name, "kestrand-%04d.png", ++shots_);
  const std::filesystem::path shot = folder / name;
  keys("ctrl+F5");
  EXPECT_TRUE(WaitFor(20, [&] { return ReadFile(folder / "stdout.txt").find(name) != std::string::npos; }))
      << "no " << name << "; stdout: " << ReadFile(folder / "stdout.txt")
      << "\nstderr: " << ReadFile(folder / "stderr.txt");
  return shot;
}

void WindowFixture::quiet() {
  Grab before = picture();
  EXPECT_TRUE(WaitFor(20, [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Grab now = picture();
    const bool same = now.pixels == before.pixels;
    before = std::move(now);
    return same;
  })) << "the window never came to rest";
}

WindowFixture::Size WindowFixture::window_size() const {
  const auto shell = desktop->xdotool("getwindowgeometry --shell " + window);
  return shell ? Size{ShellValue(*shell, "WIDTH"), ShellValue(*shell, "HEIGHT")} : Size{};
}

void WindowFixture::settle(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace kestrand::testing

namespace kestrand::testing {

WindowFixture::Place WindowFixture::window_place() const {
  const auto shell = desktop->xdotool("getwindowgeometry --shell " + window);
  if (!shell) return {};
  return {ShellValue(*shell, "X"), ShellValue(*shell, "Y"), ShellValue(*shell, "WIDTH"), ShellValue(*shell, "HEIGHT")};
}

}  // namespace kestrand::testing
