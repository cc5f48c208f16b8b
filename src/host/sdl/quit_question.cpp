// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/quit_question.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <vector>

#include "host/cli/end_signals.h"

namespace kestrand::host {

namespace {

volatile std::sig_atomic_t g_asking = 0;
pid_t g_program = 0;
// /proc's list of the children of the thread that asks, made before the box shows: the
// signal handler may not format it.
char g_children_list[64];

// In every child forked while the box is being asked for.
void BoundToTheProgram() {
  if (!g_asking) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The program may have ended, or been asked to, before this child could bind itself.
  if (getppid() != g_program || EndSignals::ending() != 0) _exit(1);
}

// In the signal handler: only async-signal-safe calls.
void CloseTheBox() {
  if (!g_asking || EndSignals::ending() == 0) return;
  const int list = open(g_children_list, O_RDONLY | O_CLOEXEC);
  if (list < 0) return;
  static char text[512];
  const ssize_t length = read(list, text, sizeof text - 1);
  close(list);
  pid_t pid = 0;
  for (ssize_t i = 0; i < length; ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      pid = pid * 10 + (text[i] - '0');
    } else {
      if (pid > 0) kill(pid, SIGKILL);
      pid = 0;
    }
  }
  if (pid > 0) kill(pid, SIGKILL);
}

}  // namespace

CloseAnswer AskBeforeClosing(SDL_Window* window, bool drawing_named) {
  static std::once_flag bound;
  std::call_once(bound, [] { pthread_atfork(nullptr, nullptr, BoundToTheProgram); });
  g_program = getpid();
  std::snprintf(g_children_list, sizeof g_children_list, "/proc/self/task/%d/children", int(gettid()));
  const CloseQuestion question = QuestionBeforeClosing(drawing_named);
  std::vector<SDL_MessageBoxButtonData> buttons;
  for (size_t i = 0; i < question.buttons.size(); ++i) {
    const bool cancel = question.buttons[i].answer == CloseAnswer::Cancel;
    const Uint32 flags = cancel ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT : 0;
    buttons.push_back({flags, int(i), question.buttons[i].label.c_str()});
  }
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_WARNING, window, "Kestrand", question.text.c_str(), int(buttons.size()),
                               buttons.data(), nullptr};
  int choice = -1;
  EndSignals::set_listener(CloseTheBox);
  g_asking = 1;
  const int shown = EndSignals::ending() != 0 ? 0 : SDL_ShowMessageBox(&box, &choice);
  g_asking = 0;
  EndSignals::set_listener(nullptr);
  if (EndSignals::ending() != 0) return CloseAnswer::Cancel;  // the host ends the program next
  if (shown != 0) {
    // Without the question the work would go unasked; keep running instead.
    std::cerr << "kestrand: cannot ask before closing (" << SDL_GetError()
              << "); save the drawing or leave it in the program first\n";
    return CloseAnswer::Cancel;
  }
  return choice >= 0 && size_t(choice) < question.buttons.size() ? question.buttons[choice].answer
                                                                   : CloseAnswer::Cancel;
}

void TellSaveFailed(SDL_Window* window) {
  std::cerr << "kestrand: the drawing could not be saved; the program goes on\n";
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kestrand",
                           "The drawing could not be saved (a read-only file, or the disk is full or gone). "
                           "The program goes on: save it with F3 under another name.",
                           window);
}

}  // namespace kestrand::host
