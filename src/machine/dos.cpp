// SPDX-License-Identifier: GPL-3.0-or-later
// Drives, current directories, attributes and free space.
#include "machine/dos.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "machine/dos_host.h"
#include "machine/dos_names.h"

namespace kestrand::machine {

namespace fs = std::filesystem;

namespace {

constexpr uintmax_t kClusterBytes = 4096;
// Must stay above the largest count free_space reports, which is why that count stops at 0xFFFE.
constexpr uint16_t kInvalidDrive = 0xFFFF;

// The drive a path names.
char DriveOf(const std::string& path, char current_drive) {
  return path.size() >= 2 && path[1] == ':' ? dos_host::DriveLetter(path[0]) : current_drive;
}

// The DOS folders a path names on its drive, its ".." taken without asking the host.
std::vector<std::string> Lexical(const std::string& path, const std::vector<std::string>& current) {
  std::string_view rest = path;
  if (rest.size() >= 2 && rest[1] == ':') rest.remove_prefix(2);
  std::vector<std::string> out;
  // Without a leading separator the path is relative and starts from the current folders; "C:"
  // alone leaves nothing after the prefix and so means the current directory itself.
  if (rest.empty() || (rest.front() != '\\' && rest.front() != '/')) out = current;
  size_t start = 0;
  // Runs one step past the end so that a last part without a trailing separator is taken too.
  for (size_t i = 0; i <= rest.size(); ++i) {
    if (i < rest.size() && rest[i] != '\\' && rest[i] != '/') continue;
    const std::string_view part = rest.substr(start, i - start);
    start = i + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // At the root ".." has nothing to remove and stays there. With current folders A and B,
      // "..\X" gives A and X.
      if (!out.empty()) out.pop_back();
    } else {
      out.emplace_back(part);
    }
  }
  return out;
}

// Whether the last part is exactly "..", trailing separators aside: "..", "A\..\" and "C:.." pass,
// while "A.." fails because a letter stands before the dots.
bool EndsInParent(const std::string& path) {
  std::string_view rest = path;
  while (!rest.empty() && (rest.back() == '\\' || rest.back() == '/')) rest.remove_suffix(1);
  return rest.ends_with("..") && (rest.size() == 2 || rest[rest.size() - 3] == '\\' || rest[rest.size() - 3] == '/' ||
                                  rest[rest.size() - 3] == ':');
}

}  // namespace

Dos::~Dos() { close_all(); }

void Dos::map_drive(char letter, const fs::path& folder) {
  letter = dos_host::DriveLetter(letter);
  if (letter < 'A' || letter > 'Z') return;
  // Tested before the insertion below, so the first drive mapped becomes the current one. Mapping
  // a letter again starts it afresh at its root.
  if (drives_.empty()) current_drive_ = letter;
  // Held from now on: what later becomes of the name on the host no longer matters.
  drives_[letter] = Drive{HostFd(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)), {}};
}

bool Dos::drive_mapped(char letter) const { return drive(letter) != nullptr; }

bool Dos::select_drive(char letter) {
  if (!drive_mapped(letter)) return false;
  current_drive_ = dos_host::DriveLetter(letter);
  return true;
}

// Letter 0 stands for the current drive, and an unmapped one gives an empty string. Only the root
// ends in a separator: "C:\" but "C:\A\B".
std::string Dos::current_directory(char letter) const {
  const char l = letter == 0 ? current_drive_ : dos_host::DriveLetter(letter);
  const Drive* d = drive(l);
  if (d == nullptr) return {};
  std::string out = std::string(1, l) + ":";
  for (const std::string& name : d->directory) out += "\\" + name;
  if (d->directory.empty()) out += "\\";
  return out;
}

// The folder's own descriptor when the entry has one, otherwise that of the folder containing it.
// The entry is dereferenced unchecked, so callers must first see that it exists.
int Dos::where(const Resolved& r) { return r.entry->folder.valid() ? r.entry->folder.get() : r.container.get(); }

bool Dos::read_only(const Resolved& r) {
  return dos_host::read_only(r.entry->info, dos_host::Viewer::Now(), dos_host::read_only_volume(where(r)));
}

// Changes the directory of the drive the path names, not the current drive. It first resolves the
// path as it stands; only a path ending in ".." gets the second attempt below. A call that returns
// an error leaves the directory as it was.
DosError Dos::change_directory(const std::string& path) {
  if (path.empty()) return DosError::PathNotFound;
  const auto r = resolve(path);
  if (r.ok() && r.value.entry && r.value.entry->directory()) {
    std::vector<std::string> directory = r.value.directory;
    if (!r.value.name.empty()) directory.push_back(r.value.name);
    drives_[r.value.drive].directory = std::move(directory);
    return DosError::None;
  }
  // A path that resolves to a file, or to nothing, has no error of its own and becomes
  // PathNotFound.
  if (r.error == DosError::InvalidDrive || !EndsInParent(path)) return r.ok() ? DosError::PathNotFound : r.error;
  // Going up from a folder deleted on the host: the nearest folder above that is left.
  const char letter = DriveOf(path, current_drive_);
  const Drive* d = drive(letter);
  if (d == nullptr) return DosError::InvalidDrive;
  std::vector<std::string> directory = Lexical(path, d->directory);
  // Example: in \A\B\C with B deleted on the host, ".." gives \A\B, which fails to resolve; B is
  // dropped and \A is taken. The test for an empty list at the end of the body keeps pop_back from
  // running on one, and there the drive falls back to its root.
  for (;; directory.pop_back()) {
    std::string full = std::string(1, letter) + ":\\";
    for (const std::string& name : directory) full += name + "\\";
    const auto up = resolve(full);
    if (up.ok() && up.value.entry && up.value.entry->directory()) {
      directory = up.value.directory;
      if (!up.value.name.empty()) directory.push_back(up.value.name);
      break;
    }
    if (directory.empty()) break;
  }
  drives_[letter].directory = std::move(directory);
  return DosError::None;
}

DosResult<uint8_t> Dos::attributes(const std::string& path) const {
  const auto r = resolve(path);
  if (!r.ok()) return {0, r.error};
  // Resolving can succeed without an entry: the path is good but nothing has that name.
  if (!r.value.entry) return {0, DosError::FileNotFound};
  const auto entry = dos_host::describe(r.value.entry->info, r.value.name, dos_host::Viewer::Now(),
                                        dos_host::read_only_volume(where(r.value)));
  if (!entry) return {0, DosError::FileNotFound};
  return {entry->attributes, DosError::None};
}

// Folders and read-only files are refused before the host is asked, because unlinkat goes by the
// permissions of the containing folder, not by those of the file.
DosError Dos::remove(const std::string& path) {
  const auto r = resolve(path);
  if (!r.ok()) return r.error;
  if (!r.value.entry) return DosError::FileNotFound;
  if (r.value.entry->directory() || read_only(r.value)) return DosError::AccessDenied;
  // A link is removed itself, not the file it leads to.
  if (::unlinkat(r.value.container.get(), r.value.entry->host_name.c_str(), 0) != 0) return DosError::AccessDenied;
  return DosError::None;
}

// Moves between folders of one drive as well as renaming in place, and never replaces an existing
// target. The source is addressed by the name the host has for it, the target by the host spelling
// of its DOS name.
DosError Dos::rename(const std::string& from, const std::string& to) {
  const auto source = resolve(from);
  if (!source.ok()) return source.error;
  if (!source.value.entry || source.value.name.empty()) return DosError::FileNotFound;
  const auto target = resolve(to);
  if (!target.ok()) return target.error;
  if (target.value.drive != source.value.drive) return DosError::NotSameDevice;
  if (target.value.entry || target.value.name.empty()) return DosError::AccessDenied;
  const std::string spelling = dos_names::to_host(target.value.name);
  // A host entry DOS cannot see (a link leading out, say) must not be replaced either.
  // A C library without the exclusive rename (the web toolchain's) goes to the look below.
#ifdef RENAME_NOREPLACE
  if (::renameat2(source.value.container.get(), source.value.entry->host_name.c_str(), target.value.container.get(),
                  spelling.c_str(), RENAME_NOREPLACE) == 0) {
    return DosError::None;
  }
  // These two mean that the file system or the kernel lacks the exclusive rename; any other
  // failure, an existing target among them, is final. EINVAL also comes from moving a folder into
  // itself, which the plain rename below refuses too.
  if (errno != EINVAL && errno != ENOSYS) return DosError::AccessDenied;
#endif
  // A file system without the exclusive rename: look first, as well as we can.
  struct stat info {};
  // Without AT_SYMLINK_NOFOLLOW a link leading nowhere would look like a free name, and the rename
  // would replace it.
  if (::fstatat(target.value.container.get(), spelling.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
    return DosError::AccessDenied;
  }
  return ::renameat(source.value.container.get(), source.value.entry->host_name.c_str(), target.value.container.get(),
                    spelling.c_str()) == 0
             ? DosError::None
             : DosError::AccessDenied;
}

// Drive numbers count from 1 for A, so 3 is C, and 0 is the current drive. The result is in
// clusters of kClusterBytes.
uint16_t Dos::free_space(int drive_number) const {
  if (drive_number < 0 || drive_number > 26) return kInvalidDrive;
  const char letter = drive_number == 0 ? current_drive_ : static_cast<char>('A' + drive_number - 1);
  const Drive* d = drive(letter);
  if (d == nullptr) return kInvalidDrive;
  struct statvfs space {};
  // A mapped drive whose file system cannot be asked counts as full, not as invalid.
  if (::fstatvfs(d->handle.get(), &space) != 0) return 0;
  const uintmax_t available = uintmax_t(space.f_bavail) * space.f_frsize;
  // Part clusters are dropped: 10 MiB free gives 2560. From just under 256 MiB the count stays at
  // 0xFFFE, since a plain cast would wrap and could show a large disk as nearly full.
  return static_cast<uint16_t>(std::min<uintmax_t>(available / kClusterBytes, 0xFFFE));
}

}  // namespace kestrand::machine
