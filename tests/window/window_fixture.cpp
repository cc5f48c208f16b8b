/*
 * Sets up a display, a folder, an optional window manager and the program for each test, then
 * turns key names and picture pixels into xdotool calls. Every call that acts on the program
 * relies on `start_program` having found the window and given it the focus. Input is followed by a
 * fixed pause, as xdotool returning does not show that the program has dealt with it.
 */
#include "window/window_fixture.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "host/sdl/letterbox.h"

namespace kestrand::testing {

namespace {

// Matches the name only at the start of a line and together with its equals sign, so "WIDTH=800"
// gives 800 for WIDTH. A name that does not appear gives -1.
int ShellValue(const std::string& shell, const std::string& name) {
  std::istringstream lines(shell);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(name + "=", 0) == 0) return std::stoi(line.substr(name.size() + 1));
  }
  return -1;
}

}  // namespace

void WindowFixture::SetUp() {
  if (!Installed("Xvfb") || !Installed("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool (Debian packages xvfb, xdotool)";
  desktop.emplace();
  ASSERT_FALSE(desktop->display().empty()) << "no free X display from :90 to :99";
  folder = FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  if (with_window_manager) {
    if (!Installed("openbox")) GTEST_SKIP() << "needs a window manager (Debian package openbox)";
    window_manager.emplace(std::vector<std::string>{"openbox"}, desktop->display(), folder, folder / "wm-out.txt",
                           folder / "wm-err.txt");
    // It has taken the display once the root window names it.
    ASSERT_TRUE(WaitFor(10, [&] {
      return std::system(("DISPLAY=" + desktop->display() +
                          " xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'")
                             .c_str()) == 0;
    })) << "openbox did not start: " << ReadFile(folder / "wm-err.txt");
  }
  start_program();
}

void WindowFixture::TearDown() {
  // Both programs are clients of the display, so they end before it does.
  program.reset();
  window_manager.reset();
  desktop.reset();
  // The path is still empty when SetUp stopped before making the folder.
  if (!folder.empty()) std::filesystem::remove_all(folder);
}

void WindowFixture::start_program() {
  // The old program must be gone before the title search below, or the search could find its
  // window instead of the new one.
  program.reset();
  std::vector<std::string> argv = {KESTRAND_BINARY};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  program.emplace(argv, desktop->display(), folder, folder / "stdout.txt", folder / "stderr.txt");
  ASSERT_GT(program->pid(), 0);
  // "Kestrand" on the opening screen, "PLAN.KTR - Kestrand" once a drawing is open.
  const auto found = desktop->xdotool("search --sync --name 'Kestrand$'");
  ASSERT_TRUE(found && !found->empty()) << "no window; stderr: " << ReadFile(folder / "stderr.txt");
  // The search prints one id per line; the first is kept.
  window = found->substr(0, found->find('\n'));
  // A window manager hands out the focus itself: ask it, as a click on the window would.
  const std::string focus = window_manager ? "windowactivate --sync " : "windowfocus --sync ";
  ASSERT_TRUE(desktop->xdotool(focus + window));
  settle(0.5);
}

void WindowFixture::keys(const std::string& names) {
  ASSERT_TRUE(desktop->xdotool("key --delay 120 " + names)) << names;
  settle(0.3);
}

void WindowFixture::click(int x, int y, int count) {
  const auto [width, height] = window_size();
  ASSERT_GT(width, 0);
  // X11 gives SDL window coordinates in output pixels: no density scaling here.
  const host::Letterbox box = host::FitPicture(width, height, width, height);
  // Aims at the middle of the picture pixel, away from its edges. With the picture at x 0 and 1280
  // wide, x 200 becomes 200.5 * 2 = 401.
  const int wx = int(std::floor(box.picture.x + (x + 0.5) * box.picture.w / 640));
  const int wy = int(std::floor(box.picture.y + (y + 0.5) * box.picture.h / 350));
  // Maps the rounded position back, so that a window size at which it would hit a neighbouring
  // pixel fails here and not as a puzzling difference in the drawing.
  const host::PicturePoint aimed = host::PictureAt(box, wx, wy);
  ASSERT_EQ(int(std::floor(aimed.x)), x);
  ASSERT_EQ(int(std::floor(aimed.y)), y);
  ASSERT_TRUE(desktop->xdotool("mousemove --window " + window + " " + std::to_string(wx) + " " + std::to_string(wy)));
  settle(0.2);
  ASSERT_TRUE(desktop->xdotool("click --repeat " + std::to_string(count) + " --delay 60 1"));
  settle(1.0);
}

WindowFixture::Size WindowFixture::window_size() const {
  // A failed call gives 0 x 0 and a missing line gives -1; the width check in `click` stops at
  // both.
  const auto shell = desktop->xdotool("getwindowgeometry --shell " + window);
  return shell ? Size{ShellValue(*shell, "WIDTH"), ShellValue(*shell, "HEIGHT")} : Size{};
}

void WindowFixture::settle(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace kestrand::testing
