#include "host/printer/lp_command.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace kestrand::host {

namespace {
// What the child reports when lp could not be started at all.
constexpr int kNotStarted = 127;
}  // namespace

bool RunLp(const std::string& queue, const std::filesystem::path& file, std::string& error) {
  std::vector<std::string> args = {"lp", "-t", "Kestrand"};
  if (!queue.empty()) args.insert(args.end(), {"-d", queue});
  // A drawing must come out at its true scale, not shrunk to the printer's margins.
  std::error_code failure;
  args.insert(args.end(), {"-o", "print-scaling=none", std::filesystem::absolute(file, failure).string()});
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  const pid_t child = ::fork();
  if (child < 0) {
    error = "cannot start lp";
    return false;
  }
  if (child == 0) {
    ::execvp("lp", argv.data());
    ::_exit(kNotStarted);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      error = "lp was lost while printing";
      return false;
    }
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  if (WIFEXITED(status) && WEXITSTATUS(status) == kNotStarted) error = "cannot run lp: is a print system installed?";
  else error = "lp refused the print job";
  return false;
}

}  // namespace kestrand::host
