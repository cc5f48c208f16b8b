#include <gtest/gtest.h>

#include <signal.h>

#include <sstream>

#include "window/window_fixture.h"

namespace kestrand::testing {
namespace {

using WindowClose = WindowFixture;

// The question's window has a title that xdotool cannot match, so it is found by moving
// the pointer over the screen and asking what lies under it: neither the program's window
// nor the bare screen (the window under the corner, where no window is).
std::string WindowOverTheScreenBesides(const VirtualDesktop& desktop, const std::string& window) {
  std::string commands = "mousemove 0 0 getmouselocation --shell";
  for (int y = 25; y < 1024; y += 50) {
    for (int x = 25; x < 1280; x += 50) {
      commands += " mousemove " + std::to_string(x) + " " + std::to_string(y) + " getmouselocation --shell";
    }
  }
  std::istringstream lines(desktop.xdotool(commands).value_or(""));
  std::string screen;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("WINDOW=", 0) != 0) continue;
    const std::string id = line.substr(7);
    if (screen.empty()) screen = id;
    else if (id != screen && id != window) return id;
  }
  return {};
}

// The desktop asks a program to quit as SIGTERM does; SDL turns both into the same request.
TEST_F(WindowClose, QuittingAsksFirstOnlyWhileTheDrawingHasUnsavedChanges) {
  kill(program->pid(), SIGTERM);
  ASSERT_TRUE(WaitFor(5, [&] { return !program->running(); })) << "nothing to lose, yet it did not end";
  EXPECT_EQ(program->exit_status(), 0);

  start_program();
  keys("n 1 6 Return f space");
  keys("Right l");
  kill(program->pid(), SIGTERM);
  std::string question;
  ASSERT_TRUE(WaitFor(10, [&] { return !(question = WindowOverTheScreenBesides(*desktop, window)).empty(); }))
      << "no question asked";
  EXPECT_TRUE(program->running());

  ASSERT_TRUE(desktop->xdotool("windowfocus --sync " + question));
  ASSERT_TRUE(desktop->xdotool("key Escape"));  // Cancel
  ASSERT_TRUE(WaitFor(10, [&] { return WindowOverTheScreenBesides(*desktop, window).empty(); }));
  settle(0.5);
  ASSERT_TRUE(program->running()) << "the drawing was thrown away";
  ASSERT_TRUE(desktop->xdotool("windowfocus --sync " + window));
  keys("ctrl+F5");  // still at work
  EXPECT_TRUE(WaitFor(5, [&] { return ReadFile(folder / "stdout.txt").find("kestrand-0001.png") != std::string::npos; }));
  program->stop(SIGKILL);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kestrand::testing
