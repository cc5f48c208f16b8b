// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/dos_host.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace kestrand::machine::dos_host {

namespace fs = std::filesystem;

namespace {

// The kernel's own name for an open descriptor: what canonical() follows to the real path.
fs::path ProcPath(int fd) { return fs::path("/proc/self/fd") / std::to_string(fd); }

}  // namespace

// The O_PATH handle serves only as a starting point for further lookups, not for reading.
// O_NOFOLLOW guards just the last component, so host_name must be a single one.
HostFd OpenFolder(int folder, const std::string& host_name) {
  return HostFd(::openat(folder, host_name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

Viewer Viewer::Now() {
  Viewer viewer{::geteuid(), {::getegid()}};
  const int count = ::getgroups(0, nullptr);
  if (count > 0) {
    std::vector<gid_t> more(static_cast<size_t>(count));
    const int filled = ::getgroups(count, more.data());
    if (filled > 0) viewer.groups.insert(viewer.groups.end(), more.begin(), more.begin() + filled);
  }
  return viewer;
}

bool read_only(const struct stat& info, const Viewer& viewer, bool read_only_volume) {
  if (read_only_volume) return true;
  // access(2) would say yes to root for every file; the bits say what the owner meant.
  if (info.st_uid == viewer.user) return (info.st_mode & S_IWUSR) == 0;
  // Only the first class that fits counts, as in the kernel: an owner with mode 0464 is refused
  // although the group may write.
  if (std::find(viewer.groups.begin(), viewer.groups.end(), info.st_gid) != viewer.groups.end()) {
    return (info.st_mode & S_IWGRP) == 0;
  }
  return (info.st_mode & S_IWOTH) == 0;
}

bool read_only_volume(int fd) {
  struct statvfs volume {};
  return ::fstatvfs(fd, &volume) == 0 && (volume.f_flag & ST_RDONLY) != 0;
}

bool ReadNames(int folder, const std::function<void(const char* name, unsigned char type)>& each) {
  // Opening "." gives a readable descriptor with a position of its own, even where folder is an
  // O_PATH handle, so each listing starts at the first entry.
  const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    ::close(fd);
    return false;
  }
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    // The name lives in the directory stream's buffer, so the callback must copy what it keeps;
    // the type may be DT_UNKNOWN on some file systems.
    each(e->d_name, e->d_type);
  }
  ::closedir(dir);
  return true;
}

std::string FolderPath(int folder) {
  std::error_code ec;
  const fs::path real = fs::read_symlink(ProcPath(folder), ec);
  return ec ? std::string() : real.string();
}

std::optional<Target> Follow(int root, int folder, const std::string& host_name) {
  std::error_code ec;
  // canonical() resolves the links to a real path, which then only tells where to look: with the
  // root at /srv/c and a link to /srv/c/work/a.txt, work is opened from the root and a.txt becomes
  // the name.
  const fs::path real = fs::canonical(ProcPath(folder) / host_name, ec);
  if (ec) return std::nullopt;
  const fs::path root_real = FolderPath(root);
  if (root_real.empty()) return std::nullopt;
  // Compares whole components, so /srv/cd does not count as inside /srv/c.
  const auto [root_end, real_at] = std::mismatch(root_real.begin(), root_real.end(), real.begin(), real.end());
  if (root_end != root_real.end()) return std::nullopt;

  // Walked again from the root's own handle, so that what the path names can only be
  // inside the drive, whatever was renamed meanwhile.
  std::vector<std::string> parts;
  for (auto it = real_at; it != real.end(); ++it) parts.push_back(it->string());
  Target target{HostFd::duplicate_of(root), ".", {}};
  if (!parts.empty()) {
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
      // The next folder is opened from the old handle before the assignment closes that one.
      target.folder = OpenFolder(target.folder.get(), parts[i]);
      if (!target.folder.valid()) return std::nullopt;
    }
    target.name = parts.back();
  }
  if (!target.folder.valid()) return std::nullopt;
  // A link put in place since canonical() is reported as a link here and fails the test of kinds
  // below.
  if (::fstatat(target.folder.get(), target.name.c_str(), &target.info, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  if (!S_ISDIR(target.info.st_mode) && !S_ISREG(target.info.st_mode)) return std::nullopt;
  return target;
}

std::optional<DirEntry> describe(const struct stat& info, const std::string& dos_name, const Viewer& viewer,
                                 bool read_only_volume) {
  if (S_ISDIR(info.st_mode)) return DirEntry{dos_name, dos_attr::kDirectory, 0};
  if (!S_ISREG(info.st_mode)) return std::nullopt;
  DirEntry entry{dos_name, dos_attr::kArchive, 0};
  // A size DOS cannot express shows as the largest it can: a 5 GB file as 4294967295.
  entry.size = static_cast<uint32_t>(std::min<uintmax_t>(static_cast<uintmax_t>(info.st_size), UINT32_MAX));
  if (read_only(info, viewer, read_only_volume)) entry.attributes |= dos_attr::kReadOnly;
  return entry;
}

DosError from_errno(int error_number) {
  switch (error_number) {
    case ENOENT:
      return DosError::FileNotFound;
    case ENOTDIR:
      return DosError::PathNotFound;
    case EMFILE:
    case ENFILE:
      return DosError::TooManyOpenFiles;
    default:
      // Includes EEXIST from O_EXCL and ELOOP from O_NOFOLLOW, when the folder changed between
      // lookup and open.
      return DosError::AccessDenied;
  }
}

}  // namespace kestrand::machine::dos_host
