// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/sdl/window/window_fixture.h"

namespace kestrand::testing {
namespace {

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

class WindowClose : public WindowFixture {
 protected:
  // A new 16-foot drawing with one line on it, shown before anything is asked.
  void draw_an_unsaved_line() {
    keys("n 1 6 Return f space");
    keys("Right l");
    screenshot();
  }
  // Ctrl-C as the terminal gives it; the question's window once it shows, "" if none does.
  std::string ask_to_quit() {
    kill(program->pid(), SIGINT);
    std::string question;
    WaitFor(10, [&] { return !(question = WindowOverTheScreenBesides(*desktop, window)).empty(); });
    return question;
  }
};

// Ctrl-C in the terminal asks to quit as closing the window does.
TEST_F(WindowClose, QuittingAsksFirstOnlyWhileTheDrawingHasUnsavedChanges) {
  kill(program->pid(), SIGINT);
  ASSERT_TRUE(WaitFor(5, [&] { return !program->running(); })) << "nothing to lose, yet it did not end";
  EXPECT_EQ(program->exit_status(), 0);

  start_program();
  draw_an_unsaved_line();
  const std::string question = ask_to_quit();
  ASSERT_FALSE(question.empty()) << "no question asked";
  EXPECT_TRUE(program->running());

  ASSERT_TRUE(desktop->xdotool("windowfocus --sync " + question));
  ASSERT_TRUE(desktop->xdotool("key Escape"));  // Cancel
  ASSERT_TRUE(WaitFor(10, [&] { return WindowOverTheScreenBesides(*desktop, window).empty(); }));
  ASSERT_TRUE(desktop->xdotool("windowfocus --sync " + window));
  screenshot();  // still at work
  ASSERT_TRUE(program->running()) << "the drawing was thrown away";
  program->stop(SIGKILL);
  std::filesystem::remove_all(folder);
}

// A drawing never saved: Save in the question opens F3's name field in the program, and
// the window closes once the drawing is saved under the name typed.
TEST_F(WindowClose, SaveForADrawingWithoutANameAsksForOneInTheProgramAndClosesOnceSaved) {
  draw_an_unsaved_line();
  const std::string question = ask_to_quit();
  ASSERT_FALSE(question.empty()) << "no question asked";
  // Save is the first button: along the buttons' row, the first pixel that is not the
  // box's own background.
  const std::string shell = desktop->xdotool("getwindowgeometry --shell " + question).value_or("");
  const int box_x = ShellValue(shell, "X"), box_y = ShellValue(shell, "Y");
  const int width = ShellValue(shell, "WIDTH"), height = ShellValue(shell, "HEIGHT");
  ASSERT_GT(width, 0) << shell;
  const WindowGrabber box(desktop->display(), std::stoul(question));
  const Grab face = box.grab(0, 0, width, height);
  ASSERT_EQ(face.width, width);
  const int row = height * 3 / 4;
  int save_x = 1;
  while (save_x < width && face.at(save_x, row) == face.at(1, row)) ++save_x;
  ASSERT_LT(save_x, width / 2) << "no button on the row";
  ASSERT_TRUE(desktop->xdotool("mousemove " + std::to_string(box_x + save_x + 8) + " " + std::to_string(box_y + row) +
                               " click 1"));
  ASSERT_TRUE(WaitFor(10, [&] { return WindowOverTheScreenBesides(*desktop, window).empty(); }));
  EXPECT_TRUE(program->running()) << "closed before the drawing was saved";
  ASSERT_TRUE(desktop->xdotool("windowfocus --sync " + window));
  keys("r o o m Return");
  ASSERT_TRUE(WaitFor(10, [&] { return !program->running(); })) << "the window stayed after the save";
  EXPECT_EQ(program->exit_status(), 0);
  EXPECT_EQ(ReadFile(folder / "ROOM.KTR").substr(0, 3), "KT2");
  std::filesystem::remove_all(folder);
}

// The processes the program started that are still alive (zombies count as gone).
std::vector<pid_t> LiveChildren(pid_t parent) {
  std::vector<pid_t> children;
  std::istringstream list(ReadFile("/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent) + "/children"));
  for (pid_t pid; list >> pid;) children.push_back(pid);
  return children;
}
bool Alive(pid_t pid) {
  const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
  const size_t state = stat.rfind(')');
  return state != std::string::npos && state + 2 < stat.size() && stat[state + 2] != 'Z';
}

// A logout or shutdown sends SIGTERM and soon SIGKILL: the drawing must not wait for an
// answer, and a question already showing must go with the program.
TEST_F(WindowClose, TheDesktopEndingTheProgramWritesARescueCopyAndTakesTheQuestionAway) {
  draw_an_unsaved_line();
  kill(program->pid(), SIGTERM);
  ASSERT_TRUE(WaitFor(5, [&] { return !program->running(); })) << "it waited to be asked";
  EXPECT_EQ(program->exit_status(), 128 + SIGTERM);
  EXPECT_EQ(ReadFile(folder / "RESCUE01.KTR").substr(0, 3), "KT2");
  EXPECT_NE(ReadFile(folder / "stderr.txt").find("RESCUE01.KTR"), std::string::npos);

  for (const int signal : {SIGTERM, SIGKILL}) {
    start_program();
    draw_an_unsaved_line();
    ASSERT_FALSE(ask_to_quit().empty()) << "no question";
    const std::vector<pid_t> box = LiveChildren(program->pid());
    ASSERT_FALSE(box.empty()) << "the question has no process of its own";
    kill(program->pid(), signal);
    ASSERT_TRUE(WaitFor(5, [&] { return !program->running(); })) << signal;
    EXPECT_TRUE(WaitFor(5, [&] {
      for (const pid_t pid : box)
        if (Alive(pid)) return false;
      return true;
    })) << "the question outlived the program, signal " << signal;
  }
  EXPECT_EQ(ReadFile(folder / "RESCUE02.KTR").substr(0, 3), "KT2");  // from the SIGTERM round
  EXPECT_FALSE(std::filesystem::exists(folder / "RESCUE03.KTR"));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kestrand::testing
