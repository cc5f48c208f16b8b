// SPDX-License-Identifier: GPL-3.0-or-later
// The kestrand executable as a child process, for tests of what only a real process
// shows: signals from outside, limits the system sets, waits that must end.
#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

namespace kestrand::testing {

class KestrandProcess {
 public:
  // Starts the binary in the folder, its output into output.txt there; before the exec,
  // the child runs prepare (a limit, a signal disposition).
  KestrandProcess(const std::filesystem::path& folder, std::vector<std::string> arguments,
                  const std::function<void()>& prepare = {}) {
    arguments.insert(arguments.begin(), KESTRAND_BINARY);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::string output = (folder / "output.txt").string();
    pid_ = ::fork();
    if (pid_ == 0) {
      if (::chdir(folder.c_str()) != 0 || !std::freopen(output.c_str(), "w", stdout) ||
          ::dup2(::fileno(stdout), STDERR_FILENO) < 0) {
        ::_exit(126);
      }
      // The test runner's own dispositions are not the program's.
      for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGXFSZ, SIGPIPE}) ::signal(signal, SIG_DFL);
      if (prepare) prepare();
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
  }
  ~KestrandProcess() {
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  KestrandProcess(const KestrandProcess&) = delete;
  KestrandProcess& operator=(const KestrandProcess&) = delete;

  void send(int signal) const { ::kill(pid_, signal); }
  // Whether the process has ended within the time; its wait status then in status().
  bool ends_within(std::chrono::milliseconds limit) {
    const auto give_up = std::chrono::steady_clock::now() + limit;
    while (!ended_) {
      ended_ = ::waitpid(pid_, &status_, WNOHANG) == pid_;
      if (ended_ || std::chrono::steady_clock::now() >= give_up) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return ended_;
  }
  // The exit status, or 128 + the signal that killed it.
  int exit_code() const { return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_); }

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
  int status_ = 0;
};

struct Outcome {
  int status = -1;
  std::string output;  // stdout and stderr together, through a pipe
};

// Runs the kestrand executable in a folder through the shell, the arguments as written.
inline Outcome Kestrand(const TempFolder& folder, const std::string& arguments) {
  const std::string command = "cd '" + folder.path().string() + "' && '" KESTRAND_BINARY "' " + arguments + " 2>&1";
  Outcome outcome;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return outcome;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) outcome.output.append(buffer, n);
  const int status = ::pclose(pipe);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

}  // namespace kestrand::testing
