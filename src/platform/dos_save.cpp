// The safe save: a whole file written beside the old one, then put in its place.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <string_view>

#include "platform/dos.h"
#include "platform/dos_host.h"

namespace kestrand::platform {

namespace {

constexpr int kNameTries = 100;
// A leading dot leaves no name part, so no DOS listing ever shows the file.
constexpr std::string_view kTempPrefix = ".kestrand-save-";

std::string HiddenName(int attempt) {
  return std::string(kTempPrefix) + std::to_string(::getpid()) + "-" + std::to_string(attempt);
}

// The process that left a temporary, if the name is one of ours: "PID-N".
std::optional<pid_t> TemporaryOwner(std::string_view name) {
  if (!name.starts_with(kTempPrefix)) return std::nullopt;
  name.remove_prefix(kTempPrefix.size());
  pid_t pid = 0;
  const auto [after_pid, pid_error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (pid_error != std::errc() || pid <= 0 || after_pid == name.data() + name.size() || *after_pid != '-') {
    return std::nullopt;
  }
  unsigned attempt = 0;
  const char* end = name.data() + name.size();
  const auto [after_attempt, attempt_error] = std::from_chars(after_pid + 1, end, attempt);
  if (attempt_error != std::errc() || after_attempt != end) return std::nullopt;
  return pid;
}

// A folder other machines may write to as well: a process number there may be another
// machine's, so whether it is gone cannot be told from here.
bool SharedOverNetwork(int folder) {
  constexpr long kNfs = 0x6969, kSmb = 0x517B, kCifs = 0xFF534D42, kSmb2 = 0xFE534D42, kFuse = 0x65735546;
  struct statfs info {};
  if (::fstatfs(folder, &info) != 0) return true;
  const long type = static_cast<long>(info.f_type);
  return type == kNfs || type == kSmb || type == kCifs || type == kSmb2 || type == kFuse;
}

// A run killed during a save leaves its whole temporary behind; once its process is gone
// nobody will ever finish or remove it.
void RemoveOrphanedTemporaries(int folder) {
  if (SharedOverNetwork(folder)) return;
  std::vector<std::string> orphans;
  dos_host::ReadNames(folder, [&](const char* name, unsigned char type) {
    if (type != DT_REG && type != DT_UNKNOWN) return;
    const auto owner = TemporaryOwner(name);
    if (owner && *owner != ::getpid() && ::kill(*owner, 0) != 0 && errno == ESRCH) orphans.emplace_back(name);
  });
  for (const std::string& name : orphans) {
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)) {
      ::unlinkat(folder, name.c_str(), 0);
    }
  }
}

DosError CreateFailure(int error_number) {
  return error_number == ENOENT ? DosError::PathNotFound : dos_host::from_errno(error_number);
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The rename is only lasting once the folder itself has reached the disk.
void SyncFolder(int folder) {
  const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Gives the temporary its name only where nothing at all has that name.
int TakeName(int folder, const std::string& temp, const std::string& name) {
  // A C library without the exclusive rename (the web toolchain's) goes to the link below.
#ifdef RENAME_NOREPLACE
  if (::renameat2(folder, temp.c_str(), folder, name.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
  // A file system without the exclusive rename: a hard link is exclusive as well.
  if (::linkat(folder, temp.c_str(), folder, name.c_str(), 0) != 0) return errno;
  ::unlinkat(folder, temp.c_str(), 0);
  return 0;
}

}  // namespace

namespace dos_host {

DosError WriteWhole(int folder, const std::string& name, std::span<const uint8_t> bytes, std::optional<mode_t> mode,
                    bool exclusive) {
  RemoveOrphanedTemporaries(folder);
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < kNameTries && fd < 0; ++attempt) {
    temp = HiddenName(attempt);
    fd = ::openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
    if (fd < 0 && errno != EEXIST) return CreateFailure(errno);
  }
  if (fd < 0) return DosError::AccessDenied;
  const auto fail = [&](DosError error) {
    if (fd >= 0) ::close(fd);
    ::unlinkat(folder, temp.c_str(), 0);
    return error;
  };
  if (mode && ::fchmod(fd, *mode) != 0) return fail(DosError::AccessDenied);
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) return fail(DosError::WriteFault);
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return fail(DosError::WriteFault);
  if (exclusive) {
    const int error = TakeName(folder, temp, name);
    if (error == EEXIST) return fail(DosError::FileExists);
    if (error != 0) return fail(CreateFailure(error));
  } else if (::renameat(folder, temp.c_str(), folder, name.c_str()) != 0) {
    return fail(CreateFailure(errno));
  }
  SyncFolder(folder);
  return DosError::None;
}

}  // namespace dos_host

DosError Dos::save_file(const std::string& path, std::span<const uint8_t> bytes) { return save(path, bytes, false); }

DosError Dos::save_new_file(const std::string& path, std::span<const uint8_t> bytes) { return save(path, bytes, true); }

DosError Dos::save(const std::string& path, std::span<const uint8_t> bytes, bool exclusive) {
  const auto r = resolve(path);
  if (!r.ok()) return r.error;
  if (r.value.name.empty()) return DosError::AccessDenied;
  if (r.value.entry && exclusive) return DosError::FileExists;
  int folder = r.value.container.get();
  std::string name = r.value.name;
  std::optional<mode_t> kept_mode;
  if (r.value.entry) {
    // Through a link that stays in the drive, the file it leads to is the one replaced.
    if (r.value.entry->directory() || read_only(r.value)) return DosError::AccessDenied;
    folder = where(r.value);
    name = r.value.entry->name;
    kept_mode = r.value.entry->info.st_mode & 07777;
  } else if (!exclusive) {
    // Something DOS cannot see stands there (a link leading out): not ours to replace.
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT) {
      return DosError::AccessDenied;
    }
  }
  struct stat info {};
  if (::fstat(folder, &info) != 0) return DosError::PathNotFound;
  // Judged by the bits, as files are, so that a read-only folder is one for root too.
  if (dos_host::read_only(info, dos_host::Viewer::Now(), dos_host::read_only_volume(folder))) {
    return DosError::AccessDenied;
  }
  return dos_host::WriteWhole(folder, name, bytes, kept_mode, exclusive);
}

}  // namespace kestrand::platform
