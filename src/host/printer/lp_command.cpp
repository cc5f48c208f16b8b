// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/printer/lp_command.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <vector>

namespace kestrand::host {

namespace {
// What the child reports when lp could not be started at all.
constexpr int kNotStarted = 127;
// An lp still running when the wait ends early (a time limit, the program ending) is
// killed, so that it never reads the job after its file is gone.
class LpChild {
 public:
  explicit LpChild(pid_t pid) : pid_(pid) {}
  ~LpChild() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  LpChild(const LpChild&) = delete;
  LpChild& operator=(const LpChild&) = delete;
  // waitpid without waiting: the pid once the child has ended (its status then set), 0
  // while it runs, -1 on an error (a child lost to us is not killed later).
  pid_t try_reap(int& status) {
    const pid_t got = ::waitpid(pid_, &status, WNOHANG);
    if (got == pid_ || (got < 0 && errno != EINTR)) pid_ = 0;
    return got;
  }

 private:
  pid_t pid_;
};

}  // namespace

bool RunLp(const std::string& queue, const std::filesystem::path& file, std::string& error, const OutsideWait& wait,
           std::chrono::milliseconds limit) {
  std::vector<std::string> args = {"lp", "-t", "Kestrand"};
  if (!queue.empty()) args.insert(args.end(), {"-d", queue});
  // A drawing must come out at its true scale, not shrunk to the printer's margins.
  std::error_code failure;
  args.insert(args.end(), {"-o", "print-scaling=none", std::filesystem::absolute(file, failure).string()});
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid < 0) {
    error = "cannot start lp";
    return false;
  }
  if (pid == 0) {
    ::execvp("lp", argv.data());
    ::_exit(kNotStarted);
  }
  LpChild child(pid);
  const auto give_up = std::chrono::steady_clock::now() + limit;
  int status = 0;
  for (;;) {
    const pid_t got = child.try_reap(status);
    if (got == pid) break;
    if (got < 0 && errno != EINTR) {
      error = "lp was lost while printing";
      return false;
    }
    if (std::chrono::steady_clock::now() >= give_up) {
      error = "lp took too long over the print job and was stopped";
      return false;
    }
    WaitSlice(wait);
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  if (WIFEXITED(status) && WEXITSTATUS(status) == kNotStarted) error = "cannot run lp: is a print system installed?";
  else error = "lp refused the print job";
  return false;
}

}  // namespace kestrand::host
