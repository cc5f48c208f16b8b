/*
 * Translates what the host knows about a file into DOS terms. describe() follows links to find the
 * kind of an entry, then adds the size and, through read_only(), the read-only attribute.
 * Dos::remove asks read_only() directly, so listing and deletion agree on which files are
 * protected. No state is kept between calls.
 */
#include "platform/dos_host.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <vector>

namespace kestrand::platform::dos_host {

namespace {

bool in_our_groups(gid_t group) {
  if (group == getegid()) return true;
  // A size of 0 only asks for the count. The second call may return fewer groups, hence the
  // resize, or fail if the list has grown, which counts as not a member.
  const int count = getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<size_t>(count));
  const int filled = getgroups(count, groups.data());
  if (filled <= 0) return false;
  groups.resize(static_cast<size_t>(filled));
  return std::find(groups.begin(), groups.end(), group) != groups.end();
}

}  // namespace

// A file that cannot be examined counts as read-only. If only the volume query fails, the
// permission bits decide.
bool read_only(const std::filesystem::path& host) {
  struct stat info {};
  if (::stat(host.c_str(), &info) != 0) return true;
  struct statvfs volume {};
  if (::statvfs(host.c_str(), &volume) == 0 && (volume.f_flag & ST_RDONLY) != 0) return true;
  // access(2) would say yes to root for every file; the bits say what the owner meant.
  if (info.st_uid == geteuid()) return (info.st_mode & S_IWUSR) == 0;
  // The first class that fits decides alone: a 0646 file of our group is read-only although others
  // may write it.
  if (in_our_groups(info.st_gid)) return (info.st_mode & S_IWGRP) == 0;
  return (info.st_mode & S_IWOTH) == 0;
}

std::optional<DirEntry> describe(const std::filesystem::path& host, const std::string& dos_name) {
  std::error_code ec;
  const auto status = std::filesystem::status(host, ec);
  if (ec) return std::nullopt;
  if (std::filesystem::is_directory(status)) return DirEntry{dos_name, dos_attr::kDirectory, 0};
  if (!std::filesystem::is_regular_file(status)) return std::nullopt;
  const uintmax_t size = std::filesystem::file_size(host, ec);
  DirEntry entry{dos_name, dos_attr::kArchive, 0};
  // A size DOS cannot hold is capped, so 5 GiB shows as 4294967295. If the size cannot be read,
  // the entry is still returned with size 0.
  if (!ec) entry.size = static_cast<uint32_t>(std::min<uintmax_t>(size, UINT32_MAX));
  if (read_only(host)) entry.attributes |= dos_attr::kReadOnly;
  return entry;
}

bool is_directory(const std::filesystem::path& host) {
  std::error_code ec;
  return std::filesystem::is_directory(host, ec);
}

bool is_file(const std::filesystem::path& host) {
  std::error_code ec;
  return std::filesystem::is_regular_file(host, ec);
}

// Call this only after a failure: 0 would fall into the default and become AccessDenied.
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
      return DosError::AccessDenied;
  }
}

}  // namespace kestrand::platform::dos_host
