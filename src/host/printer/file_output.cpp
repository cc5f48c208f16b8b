#include "host/printer/file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kestrand::host {

namespace {

constexpr mode_t kFileMode = 0644;

// Closes and checks: a full disk may first show itself at close.
bool Finish(int fd, bool written) { return ::close(fd) == 0 && written; }

}  // namespace

bool WriteAll(int fd, const void* data, size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t done = ::write(fd, bytes, size);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    bytes += done;
    size -= static_cast<size_t>(done);
  }
  return true;
}

bool ReplaceFile(const std::filesystem::path& named, const FileWriter& write) {
  // A link stays a link: the file it leads to is the one replaced, as editors do.
  std::error_code failure;
  std::filesystem::path path = named;
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(named, failure))) {
    const std::filesystem::path target = std::filesystem::weakly_canonical(named, failure);
    if (!failure) path = target;
  }
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  ::fchmod(fd, kFileMode);
  if (!Finish(fd, write(fd)) || ::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

std::optional<std::filesystem::path> WriteNumberedPdf(const std::filesystem::path& folder,
                                                      const FileWriter& write) {
  for (int number = 1; number <= 9999; ++number) {
    char name[32];
    std::snprintf(name, sizeof name, "kestrand-print-%04d.pdf", number);
    std::filesystem::path path = folder / name;
    // O_EXCL takes the name only if nothing has it, a dangling link included.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return std::nullopt;
    if (!Finish(fd, write(fd))) {
      ::unlink(path.c_str());
      return std::nullopt;
    }
    return path;
  }
  return std::nullopt;
}

bool WithTemporaryFile(const char* suffix, const FileWriter& write,
                       const std::function<bool(const std::filesystem::path&)>& use) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error) return false;
  const std::string suffix_text = suffix;
  std::string path = (folder / ("kestrand-print-XXXXXX" + suffix_text)).string();
  const int fd = ::mkstemps(path.data(), static_cast<int>(suffix_text.size()));
  if (fd < 0) return false;
  // Gone however the use ends, the program ending in the middle of it included.
  struct Unlink {
    const std::string& path;
    ~Unlink() { ::unlink(path.c_str()); }
  } const unlink_at_end{path};
  return Finish(fd, write(fd)) && use(path);
}

}  // namespace kestrand::host
