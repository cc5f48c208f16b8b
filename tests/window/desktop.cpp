/*
 * Runs programs on an X display of their own, so that window tests need no real screen.
 * VirtualDesktop starts Xvfb as a Child on the first free display number and keeps the number only
 * when the lock file names that very process. Child forks, sends the output to files and reaps the
 * process through running(), which stop() and the destructor rely on. xdotool commands then go to
 * the display through a shell.
 */
#include "window/desktop.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace kestrand::testing {

namespace fs = std::filesystem;

// The name becomes part of a shell line, so it must be a plain program name.
bool Installed(const std::string& command) {
  return std::system(("command -v " + command + " >/dev/null 2>&1").c_str()) == 0;
}

Child::Child(const std::vector<std::string>& argv, const std::string& display, const fs::path& folder,
             const fs::path& out, const fs::path& err) {
  std::vector<char*> args;
  // The pointers refer to the strings in argv, which must live until the fork; the new process
  // then has its own copy of them. execvp needs the closing null.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return;
  if (pid == 0) {
    const int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The output files are opened before the change of folder, so relative paths start from the
    // caller's. _exit leaves without flushing buffers copied from the parent, which would write
    // their contents twice.
    if (out_fd < 0 || err_fd < 0 || chdir(folder.c_str()) != 0) _exit(127);
    dup2(out_fd, STDOUT_FILENO);
    dup2(err_fd, STDERR_FILENO);
    setenv("DISPLAY", display.c_str(), 1);
    // The window's kept geometry and the trash stay in the test's own folder.
    setenv("XDG_STATE_HOME", (folder / ".state").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / ".data").c_str(), 1);
    execvp(args[0], args.data());
    // Reached only when execvp fails.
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
  // SIGKILL cannot be ignored, so this wait ends, and it leaves no zombie behind.
  waitpid(pid_, nullptr, 0);
  reaped_ = true;
}

bool Child::running() {
  if (pid_ <= 0 || reaped_) return false;
  int status = 0;
  // With WNOHANG the result is 0 while the process lives. Its id is returned just once, so reaped_
  // remembers it and keeps later calls from signalling an id the system may have given away.
  if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
  reaped_ = true;
  if (WIFEXITED(status)) exit_status_ = WEXITSTATUS(status);
  return false;
}

namespace {

// The process that holds an X display: its lock file holds the number.
pid_t LockHolder(const fs::path& lock) {
  std::istringstream text(ReadFile(lock));
  pid_t pid = 0;
  // A missing or still empty lock gives 0, which is no process.
  return text >> pid ? pid : 0;
}

}  // namespace

VirtualDesktop::VirtualDesktop() : folder_(FreshFolder("xvfb")) {
  for (int number = kFirstDisplay; number <= kLastDisplay; ++number) {
    const std::string name = ":" + std::to_string(number);
    const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(number);
    const fs::path lock = "/tmp/.X" + std::to_string(number) + "-lock";
    if (fs::exists(lock) || fs::exists(socket)) continue;
    server_.emplace(std::vector<std::string>{"Xvfb", name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, name,
                    folder_, folder_ / "out.txt", folder_ / "err.txt");
    // Tests running side by side may start servers for the same number at once: the
    // display is ours only when the lock names our server.
    const bool ours = WaitFor(10, [&] {
      // Stops waiting at once when the server has given up, as it does when another took the
      // number.
      return !server_->running() || (LockHolder(lock) == server_->pid() && fs::exists(socket));
    });
    if (ours && server_->running()) {
      display_ = name;
      return;
    }
    server_.reset();
  }
}

VirtualDesktop::~VirtualDesktop() {
  // The server goes first, because its output files are in the folder.
  server_.reset();
  std::error_code error;
  fs::remove_all(folder_, error);
}

std::optional<std::string> VirtualDesktop::xdotool(const std::string& arguments) const {
  const std::string command = "DISPLAY=" + display_ + " timeout 20 xdotool " + arguments + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string output;
  char buffer[256];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  // The output counts only when the command succeeded; a timeout also ends here.
  if (pclose(pipe) != 0) return std::nullopt;
  return output;
}

fs::path FreshFolder(const std::string& name) {
  // The process id keeps test programs that run side by side apart.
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
