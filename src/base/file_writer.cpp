// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/file_writer.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <mutex>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrand::base {

namespace {

// A leading dot keeps it out of DOS listings and the file manager's view; short, so it
// fits beside any name the folder can hold.
constexpr std::string_view kTemporaryPrefix = ".kestrand-tmp-";
constexpr int kNameTries = 100;

std::atomic<unsigned> g_next_temporary{0};

std::string TemporaryName() {
  return std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" + std::to_string(g_next_temporary++);
}

// The process that left a temporary, if the name is one of ours: "PID-N".
std::optional<pid_t> TemporaryOwner(std::string_view name) {
  if (!name.starts_with(kTemporaryPrefix)) return std::nullopt;
  name.remove_prefix(kTemporaryPrefix.size());
  const char* end = name.data() + name.size();
  pid_t pid = 0;
  const auto [after_pid, pid_error] = std::from_chars(name.data(), end, pid);
  if (pid_error != std::errc() || pid <= 0 || after_pid == end || *after_pid != '-') return std::nullopt;
  unsigned number = 0;
  const auto [after_number, number_error] = std::from_chars(after_pid + 1, end, number);
  if (number_error != std::errc() || after_number != end) return std::nullopt;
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

// Whether this process has looked at the folder for orphans already: a batch writing a
// thousand files into one folder would otherwise read it a thousand times.
bool SweptBefore(int folder) {
  static std::mutex lock;
  static std::set<std::pair<dev_t, ino_t>> swept;
  struct stat info {};
  if (::fstat(folder, &info) != 0) return true;
  const std::lock_guard hold(lock);
  return !swept.emplace(info.st_dev, info.st_ino).second;
}

// A run killed while it wrote leaves its temporary behind; once its process is gone
// nobody will ever finish or remove it. Looked for at the first write into each folder.
void RemoveOrphanedTemporaries(int folder) {
  if (SweptBefore(folder) || SharedOverNetwork(folder)) return;
  const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* dir = ::fdopendir(listing);
  if (dir == nullptr) {
    ::close(listing);
    return;
  }
  std::vector<std::string> orphans;
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN) continue;
    const auto owner = TemporaryOwner(entry->d_name);
    if (owner && *owner != ::getpid() && ::kill(*owner, 0) != 0 && errno == ESRCH) orphans.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  for (const std::string& name : orphans) {
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)) {
      ::unlinkat(folder, name.c_str(), 0);
    }
  }
}

// The rename is only lasting once the folder itself has reached the disk.
void SyncFolder(int folder) {
  const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// What a replaced file had and its replacement keeps.
struct Kept {
  mode_t mode;
  uid_t owner;
  gid_t group;
};

bool InGroup(gid_t group) {
  if (group == ::getegid()) return true;
  gid_t groups[256];
  const int count = ::getgroups(256, groups);
  for (int i = 0; i < count; ++i) {
    if (groups[i] == group) return true;
  }
  return false;
}

// Whether the bits that apply to us grant no writing; root is held to any write bit.
bool ReadOnly(const struct stat& info) {
  const uid_t user = ::geteuid();
  if (user == 0) return (info.st_mode & 0222) == 0;
  if (info.st_uid == user) return (info.st_mode & S_IWUSR) == 0;
  return (info.st_mode & (InGroup(info.st_gid) ? S_IWGRP : S_IWOTH)) == 0;
}

WriteResult Failed(WriteStep step, int error) { return {step, Refusal::kNone, error}; }
WriteResult Refused(Refusal refusal) { return {WriteStep::kTarget, refusal, 0}; }

// Written, given the old file's owner and mode, and flushed; the error number, or 0.
int Fill(int fd, const FileWriter& write, const std::optional<Kept>& kept) {
  if (!write(fd)) return errno != 0 ? errno : EIO;
  if (kept) {
    // The owner first, since a change of owner clears the set-user bits. A user may keep
    // the group where they belong to it, and only root the owner.
    if ((kept->owner != ::geteuid() || kept->group != ::getegid()) && ::fchown(fd, kept->owner, kept->group) != 0) {
      ::fchown(fd, static_cast<uid_t>(-1), kept->group);
    }
    if (::fchmod(fd, kept->mode) != 0) return errno;
  }
  return ::fsync(fd) == 0 ? 0 : errno;
}

// Gives a named temporary its name only where nothing at all has that name.
int TakeName(int folder, const std::string& temporary, const std::string& name) {
  // A C library without the exclusive rename (the web toolchain's) goes to the link below.
#ifdef RENAME_NOREPLACE
  if (::renameat2(folder, temporary.c_str(), folder, name.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
  // A file system without the exclusive rename: a hard link is exclusive as well.
  if (::linkat(folder, temporary.c_str(), folder, name.c_str(), 0) != 0) return errno;
  ::unlinkat(folder, temporary.c_str(), 0);
  return 0;
}

// A new name through an unnamed file, given the name once whole: one change to the folder
// instead of a create and a rename, so writers side by side in one folder wait on each
// other far less, and a killed run leaves nothing. Nothing when the folder cannot hold
// such a file or no link can be made; then a named temporary serves.
std::optional<WriteResult> WriteUnnamed(int folder, const std::string& name, const FileWriter& write) {
#ifdef O_TMPFILE
  const int fd = ::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, kNewFileMode);
  if (fd < 0) return std::nullopt;
  if (const int error = Fill(fd, write, std::nullopt); error != 0) {
    ::close(fd);
    return Failed(WriteStep::kWrite, error);
  }
  // Through /proc, since linking the descriptor itself needs a privilege.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EEXIST) return Failed(WriteStep::kName, EEXIST);
    return std::nullopt;
  }
  if (::close(fd) != 0) {
    // Nothing had the name, so taking it back leaves things as they were.
    const int error = errno;
    ::unlinkat(folder, name.c_str(), 0);
    return Failed(WriteStep::kWrite, error);
  }
  SyncFolder(folder);
  return WriteResult{};
#else
  (void)folder, (void)name, (void)write;
  return std::nullopt;
#endif
}

WriteResult WriteNamed(int folder, const std::string& name, const FileWriter& write, WriteWay way,
                       const std::optional<Kept>& kept) {
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < kNameTries && fd < 0; ++attempt) {
    temporary = TemporaryName();
    fd = ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
    if (fd < 0 && errno != EEXIST) return Failed(WriteStep::kCreate, errno);
  }
  if (fd < 0) return Failed(WriteStep::kCreate, EEXIST);
  const auto fail = [&](WriteStep step, int error) {
    if (fd >= 0) ::close(fd);
    ::unlinkat(folder, temporary.c_str(), 0);
    return Failed(step, error);
  };
  if (const int error = Fill(fd, write, kept); error != 0) return fail(WriteStep::kWrite, error);
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return fail(WriteStep::kWrite, errno);
  if (way == WriteWay::kCreateNew) {
    if (const int error = TakeName(folder, temporary, name); error != 0) return fail(WriteStep::kName, error);
  } else if (::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) {
    return fail(WriteStep::kName, errno);
  }
  SyncFolder(folder);
  return {};
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : ".";
}

std::optional<std::string> CreateFirstFreeAt(int folder, const std::function<std::string(int)>& name_of, int last,
                                           const FileWriter& write, WriteResult& result) {
  for (int number = 1; number <= last; ++number) {
    std::string name = name_of(number);
    result = WriteFileAt(folder, name, write, WriteWay::kCreateNew);
    if (result.ok()) return name;
    if (!result.taken()) return std::nullopt;
  }
  // Every name taken: nothing failed as such.
  result = {};
  return std::nullopt;
}

// What stands at a name and what a replacing write makes of it.
Refusal RefusalOf(const struct stat& existing) {
  if (S_ISLNK(existing.st_mode)) return Refusal::kLink;
  if (S_ISDIR(existing.st_mode)) return Refusal::kFolder;
  if (!S_ISREG(existing.st_mode)) return Refusal::kNotRegular;
  if (ReadOnly(existing)) return Refusal::kReadOnly;
  return Refusal::kNone;
}

}  // namespace

Refusal TargetRefusal(const std::filesystem::path& target) {
  struct stat existing;
  if (::lstat(target.c_str(), &existing) != 0) return Refusal::kNone;
  return RefusalOf(existing);
}

bool WriteResult::taken() const {
  return refusal == Refusal::kTaken || (failed == WriteStep::kName && error == EEXIST);
}

std::string WriteResult::reason() const {
  switch (failed) {
    case WriteStep::kNone:
      return {};
    case WriteStep::kTarget:
      switch (refusal) {
        case Refusal::kFolder:
          return "is a folder";
        case Refusal::kLink:
          return "is a symbolic link, which is not written through";
        case Refusal::kTaken:
          return "exists already";
        case Refusal::kReadOnly:
          return "is read-only";
        case Refusal::kNotRegular:
        case Refusal::kNone:
          break;
      }
      return "is not a regular file";
    case WriteStep::kCreate:
      if (error == ENOENT) return "is in a folder that does not exist";
      break;
    case WriteStep::kName:
      if (error == EEXIST) return "exists already";
      break;
    case WriteStep::kWrite:
      break;
  }
  return std::string("cannot be written: ") + std::strerror(error);
}

WriteResult WriteFileAt(int folder, const std::string& name, const FileWriter& write, WriteWay way) {
  RemoveOrphanedTemporaries(folder);
  struct stat existing {};
  if (::fstatat(folder, name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) return Failed(WriteStep::kCreate, errno);
    if (auto written = WriteUnnamed(folder, name, write)) {
      // Taken meanwhile: a new file stops there; a replacement looks again at what has it.
      if (way == WriteWay::kCreateNew || written->failed != WriteStep::kName) return *written;
      return WriteFileAt(folder, name, write, way);
    }
    return WriteNamed(folder, name, write, way, std::nullopt);
  }
  // Anything at all takes a name, a dangling link included.
  if (way == WriteWay::kCreateNew) return Refused(Refusal::kTaken);
  if (const Refusal refusal = RefusalOf(existing); refusal != Refusal::kNone) return Refused(refusal);
  return WriteNamed(folder, name, write, way, Kept{existing.st_mode & 07777, existing.st_uid, existing.st_gid});
}

WriteResult WriteFile(const std::filesystem::path& target, const FileWriter& write, WriteWay way) {
  const int folder = ::open(FolderOf(target).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return Failed(WriteStep::kCreate, errno);
  const std::string name = target.has_filename() ? target.filename().string() : ".";
  const WriteResult result = name == "." || name == ".." ? Refused(Refusal::kFolder) : WriteFileAt(folder, name, write, way);
  ::close(folder);
  return result;
}

std::optional<std::filesystem::path> CreateFirstFree(const std::filesystem::path& folder,
                                                     const std::function<std::string(int)>& name_of, int last,
                                                     const FileWriter& write, WriteResult& result) {
  const int fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    result = Failed(WriteStep::kCreate, errno);
    return std::nullopt;
  }
  const auto name = CreateFirstFreeAt(fd, name_of, last, write, result);
  ::close(fd);
  if (!name) return std::nullopt;
  return folder / *name;
}

}  // namespace kestrand::base
