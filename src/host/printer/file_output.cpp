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

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : ".";
}

// A link stays a link: the file it leads to is the one replaced, as editors do.
std::filesystem::path Resolved(const std::filesystem::path& named) {
  std::error_code failure;
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(named, failure))) return named;
  std::filesystem::path target = std::filesystem::weakly_canonical(named, failure);
  return failure ? named : target;
}

// Gives an unnamed file a name; fails where the name is taken.
bool LinkAs(int fd, const std::filesystem::path& path) {
  // Through /proc, since linking the descriptor itself needs a privilege.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// A named temporary beside path, renamed over it.
bool ReplaceThroughTemporary(const std::filesystem::path& path, const FileWriter& write) {
  std::string temporary = (FolderOf(path) / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  ::fchmod(fd, kFileMode);
  if (!Finish(fd, write(fd)) || ::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

// The whole of an open file's bytes, from its start, into another.
bool CopyAll(int from, int to) {
  char buffer[1 << 16];
  for (off_t at = 0;;) {
    const ssize_t got = ::pread(from, buffer, sizeof buffer, at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (!WriteAll(to, buffer, size_t(got))) return false;
    at += got;
  }
}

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
  // A name taken already, by a file or a link, is replaced through a named temporary.
  struct stat existing;
  if (::lstat(named.c_str(), &existing) == 0 || errno != ENOENT) return ReplaceThroughTemporary(Resolved(named), write);
  // A new name: an unnamed file in the folder, given the name once whole, costs the folder
  // one change instead of a create and a rename, so writers side by side in one folder
  // wait on each other far less. Folders that cannot hold one get a named temporary.
  const int fd = ::open(FolderOf(named).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, kFileMode);
  if (fd < 0) return ReplaceThroughTemporary(named, write);
  ::fchmod(fd, kFileMode);
  if (!write(fd)) {
    ::close(fd);
    return false;
  }
  if (LinkAs(fd, named)) {
    // Nothing had the name, so taking it back leaves things as they were.
    if (::close(fd) == 0) return true;
    ::unlink(named.c_str());
    return false;
  }
  // The name was taken meanwhile, or no link can be made (no /proc): the written bytes go
  // through a named temporary.
  const bool copied = ReplaceThroughTemporary(Resolved(named), [fd](int out) { return CopyAll(fd, out); });
  ::close(fd);
  return copied;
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
