// SPDX-License-Identifier: GPL-3.0-or-later
// A private X server (Xvfb) for one test, with the program and xdotool run against it.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kestrand::testing {

// True when the command can be found on PATH.
bool Installed(const std::string& command);

// A child process, killed and reaped when the object goes.
class Child {
 public:
  // Starts argv[0] (looked up on PATH) in `folder` with DISPLAY set and its standard
  // output and error written to the files given; pid() is 0 when it could not start.
  Child(const std::vector<std::string>& argv, const std::string& display, const std::filesystem::path& folder,
        const std::filesystem::path& out, const std::filesystem::path& err);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  pid_t pid() const { return pid_; }
  bool running();
  // The exit status once it has ended by itself; -1 before, or after a signal.
  int exit_status() const { return exit_status_; }
  // Sends the signal and waits up to 3 s for the end, then kills.
  void stop(int signal);

 private:
  pid_t pid_ = 0;
  bool reaped_ = false;
  int exit_status_ = -1;
};

class VirtualDesktop {
 public:
  // The server takes a display no other server holds, however many tests or machines
  // sharing the sockets' namespace start one at once; display() is empty when it could not.
  // `screen` is its size ("1280x1024").
  explicit VirtualDesktop(const std::string& screen = "1280x1024");
  ~VirtualDesktop();
  const std::string& display() const { return display_; }

  // Runs xdotool with these arguments (at most 20 s); its standard output, or nothing
  // when it failed.
  std::optional<std::string> xdotool(const std::string& arguments) const;

 private:
  std::filesystem::path folder_;
  std::string display_;
  std::optional<Child> server_;
};

// Waits up to `seconds` for the predicate, looking every 50 ms.
template <typename Predicate>
bool WaitFor(double seconds, Predicate done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// What a shell command writes on its standard output; nothing when it failed.
std::optional<std::string> CommandOutput(const std::string& command);

// A value of xdotool's `--shell` output ("WIDTH=640"), or -1 when it has none.
int ShellValue(const std::string& shell, const std::string& name);

// A fresh, empty folder under the system's temporary folder.
std::filesystem::path FreshFolder(const std::string& name);

std::string ReadFile(const std::filesystem::path& file);

}  // namespace kestrand::testing
