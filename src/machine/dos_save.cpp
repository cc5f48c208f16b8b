// SPDX-License-Identifier: GPL-3.0-or-later
// The safe save: a whole file written beside the old one, then put in its place.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "base/file_writer.h"
#include "base/whole_file.h"
#include "machine/dos.h"
#include "machine/dos_host.h"
#include "machine/dos_names.h"

namespace kestrand::machine {

namespace {

DosError WriteFailure(const base::WriteResult& result) {
  switch (result.failed) {
    case base::WriteStep::kNone: return DosError::None;
    case base::WriteStep::kTarget:
      return result.taken() ? DosError::FileExists : DosError::AccessDenied;
    case base::WriteStep::kWrite: return DosError::WriteFault;
    case base::WriteStep::kCreate:
    case base::WriteStep::kName:
      if (result.taken()) return DosError::FileExists;
      return result.error == ENOENT ? DosError::PathNotFound : dos_host::from_errno(result.error);
  }
  return DosError::WriteFault;
}

}  // namespace

namespace dos_host {

DosError WriteWhole(int folder, const std::string& name, std::span<const uint8_t> bytes, bool exclusive) {
  const auto write = [bytes](int fd) { return base::WriteAll(fd, bytes.data(), bytes.size()); };
  return WriteFailure(
      base::WriteFileAt(folder, name, write, exclusive ? base::WriteWay::kCreateNew : base::WriteWay::kReplace));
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
  std::string name = dos_names::to_host(r.value.name);
  if (r.value.entry) {
    // Through a link that stays in the drive, the file it leads to is the one replaced.
    if (r.value.entry->directory() || read_only(r.value)) return DosError::AccessDenied;
    folder = where(r.value);
    name = r.value.entry->name;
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
  return dos_host::WriteWhole(folder, name, bytes, exclusive);
}

}  // namespace kestrand::machine
