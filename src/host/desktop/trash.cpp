// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/desktop/trash.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>

#include "base/file_writer.h"
#include "base/quoted.h"
#include "base/whole_file.h"
#include "host/desktop/xdg_folders.h"

namespace kestrand::host {

namespace fs = std::filesystem;

namespace {

constexpr int kMostNames = 1000;

std::string LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

bool SameFileSystem(const fs::path& a, const fs::path& b) {
  struct stat one {}, two {};
  return ::stat(a.c_str(), &one) == 0 && ::stat(b.c_str(), &two) == 0 && one.st_dev == two.st_dev;
}

// A folder of the trash, made private as the layout asks.
bool MakeFolder(const fs::path& folder) {
  std::error_code failure;
  if (fs::is_directory(folder, failure)) return true;
  fs::create_directories(folder, failure);
  if (failure) return false;
  ::chmod(folder.c_str(), 0700);
  return true;
}

// The top of the file system that holds the folder: its mount point.
fs::path TopDirectory(const fs::path& folder) {
  std::error_code failure;
  fs::path at = fs::canonical(folder, failure);
  if (failure) return {};
  struct stat here {};
  if (::stat(at.c_str(), &here) != 0) return {};
  while (at.has_relative_path()) {
    const fs::path parent = at.parent_path();
    struct stat above {};
    if (::stat(parent.c_str(), &above) != 0 || above.st_dev != here.st_dev) break;
    at = parent;
  }
  return at;
}

// A trash folder that is really a folder, not a link, and ours alone, made if missing.
bool OwnFolder(const fs::path& folder) {
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
}

// The trash of the file system the file is on: $topdir/.Trash/$UID where the
// administrator set up $topdir/.Trash (a folder, not a link, with the sticky bit), else
// $topdir/.Trash-$UID.
std::optional<fs::path> TopDirectoryTrash(const fs::path& top, const fs::path& file) {
  const std::string user = std::to_string(::geteuid());
  struct stat shared {};
  const fs::path admin = top / ".Trash";
  if (::lstat(admin.c_str(), &shared) == 0 && S_ISDIR(shared.st_mode) && (shared.st_mode & S_ISVTX) != 0 &&
      OwnFolder(admin / user) && MoveToTrash(file, admin / user)) {
    return admin / user;
  }
  const fs::path own = top / (".Trash-" + user);
  if (OwnFolder(own) && MoveToTrash(file, own)) return own;
  return std::nullopt;
}

}  // namespace

std::string PercentEncodedPath(const std::string& path) {
  std::string out;
  for (const unsigned char c : path) {
    if (std::isalnum(c) || std::string_view("/-_.~").find(char(c)) != std::string_view::npos) {
      out += char(c);
    } else {
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", c);
      out += escape;
    }
  }
  return out;
}

std::optional<fs::path> MoveToSomeTrash(const fs::path& file, const fs::path& home_trash) {
  if (MoveToTrash(file, home_trash)) return home_trash;
  std::error_code failure;
  const fs::path absolute = fs::absolute(file, failure);
  if (failure) return std::nullopt;
  const fs::path top = TopDirectory(absolute.parent_path());
  if (top.empty()) return std::nullopt;
  return TopDirectoryTrash(top, absolute);
}

bool MoveToTrash(const fs::path& file, const fs::path& trash) {
  std::error_code failure;
  const fs::path absolute = fs::absolute(file, failure);
  if (failure || !MakeFolder(trash / "files") || !MakeFolder(trash / "info")) return false;
  // A rename is the only move that cannot lose the file halfway; across file systems it
  // fails, and DOS's delete is what the user gets instead.
  if (!SameFileSystem(absolute.parent_path(), trash / "files")) return false;
  const std::string info = "[Trash Info]\nPath=" + PercentEncodedPath(absolute.string()) + "\nDeletionDate=" + LocalNow() + "\n";
  const std::string original = absolute.filename().string();
  const auto write_info = [&info](int fd) { return base::WriteAll(fd, info.data(), info.size()); };
  for (int n = 1; n <= kMostNames; ++n) {
    const std::string name = n == 1 ? original : original + "." + std::to_string(n);
    const fs::path info_file = trash / "info" / (name + ".trashinfo");
    // The .trashinfo, created only under a free name, claims the name against every other program.
    const base::WriteResult claimed = base::WriteFile(info_file, write_info, base::WriteWay::kCreateNew);
    if (claimed.taken()) continue;
    if (!claimed.ok()) return false;
    const fs::path target = trash / "files" / name;
    if (!fs::exists(fs::symlink_status(target, failure))) {
      if (::rename(absolute.c_str(), target.c_str()) == 0) return true;
      // Only a name taken meanwhile is worth another name; any other failure is the move's.
      const bool taken = fs::exists(fs::symlink_status(target, failure));
      ::unlink(info_file.c_str());
      if (!taken) return false;
      continue;
    }
    ::unlink(info_file.c_str());
  }
  return false;
}

machine::Discard DesktopTrash(std::ostream& err) {
  return [trash = DataHome(ProcessEnvironment()) / "Trash", &err](const fs::path& file) {
    if (MoveToSomeTrash(file, trash)) return true;
    err << "kestrand: no trash can take " << base::Quoted(file.string()) << ", so it is deleted for good\n";
    return false;
  };
}

}  // namespace kestrand::host
