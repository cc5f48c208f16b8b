// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/window/desktop.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace kestrand::testing {

namespace fs = std::filesystem;

bool Installed(const std::string& command) {
  return std::system(("command -v " + command + " >/dev/null 2>&1").c_str()) == 0;
}

Child::Child(const std::vector<std::string>& argv, const std::string& display, const fs::path& folder,
             const fs::path& out, const fs::path& err) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return;
  if (pid == 0) {
    const int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out_fd < 0 || err_fd < 0 || chdir(folder.c_str()) != 0) _exit(127);
    dup2(out_fd, STDOUT_FILENO);
    dup2(err_fd, STDERR_FILENO);
    setenv("DISPLAY", display.c_str(), 1);
    // The window's kept geometry and the trash stay in the test's own folder.
    setenv("XDG_STATE_HOME", (folder / ".state").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / ".data").c_str(), 1);
    execvp(args[0], args.data());
    _exit(127);
  }
  pid_ = pid;
}

// The X server must end by SIGTERM, or it leaves its lock file and socket behind.
Child::~Child() { stop(SIGTERM); }

void Child::stop(int signal) {
  if (!running()) return;
  kill(pid_, signal);
  if (WaitFor(3, [&] { return !running(); })) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  reaped_ = true;
}

bool Child::running() {
  if (pid_ <= 0 || reaped_) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
  reaped_ = true;
  if (WIFEXITED(status)) exit_status_ = WEXITSTATUS(status);
  return false;
}

VirtualDesktop::VirtualDesktop(const std::string& screen) : folder_(FreshFolder("xvfb")) {
  // A number picked by looking for lock files can still be taken: by a server of another
  // machine whose abstract socket shares this network namespace, where clients connect
  // first. Xvfb picks for itself and binds every socket before it names the number. A
  // reset, when the last client goes, would drop the keyboard layout a test set.
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return;
  const std::string write_end = std::to_string(pipe_ends[1]);
  fcntl(pipe_ends[0], F_SETFD, FD_CLOEXEC);
  server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", write_end, "-screen", "0", screen + "x24", "-nolisten",
                                           "tcp", "-noreset"},
                  "", folder_, folder_ / "out.txt", folder_ / "err.txt");
  close(pipe_ends[1]);
  std::string number;
  pollfd ready{pipe_ends[0], POLLIN, 0};
  char c = 0;
  while (number.empty() || number.back() != '\n') {
    if (poll(&ready, 1, 10000) != 1 || read(pipe_ends[0], &c, 1) != 1) break;
    number += c;
  }
  close(pipe_ends[0]);
  if (number.size() < 2 || number.back() != '\n' || !server_->running()) {
    server_.reset();
    return;
  }
  number.pop_back();
  display_ = ":" + number;
}

VirtualDesktop::~VirtualDesktop() {
  server_.reset();
  std::error_code error;
  fs::remove_all(folder_, error);
}

std::optional<std::string> VirtualDesktop::xdotool(const std::string& arguments) const {
  return CommandOutput("DISPLAY=" + display_ + " timeout 20 xdotool " + arguments + " 2>/dev/null");
}

int ShellValue(const std::string& shell, const std::string& name) {
  std::istringstream lines(shell);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(name + "=", 0) == 0) return std::stoi(line.substr(name.size() + 1));
  }
  return -1;
}

std::optional<std::string> CommandOutput(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string output;
  char buffer[256];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  if (pclose(pipe) != 0) return std::nullopt;
  return output;
}

fs::path FreshFolder(const std::string& name) {
  const fs::path folder = fs::temp_directory_path() / ("kestrand-window-" + name + "-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace kestrand::testing
