// The safe save: a whole file written beside the old one, then put in its place.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/dos.h"
#include "platform/dos_host.h"

namespace kestrand::platform {

namespace fs = std::filesystem;

namespace {

constexpr int kNameTries = 100;

// A leading dot leaves no name part, so no DOS listing ever shows the file.
fs::path HiddenName(const fs::path& folder, int attempt) {
  return folder / (".kestrand-save-" + std::to_string(::getpid()) + "-" + std::to_string(attempt));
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
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

DosError Dos::save_file(const std::string& path, std::span<const uint8_t> bytes) {
  const auto r = resolve(path);
  if (!r.ok()) return r.error;
  if (r.value.name.empty()) return DosError::AccessDenied;
  std::error_code ec;
  fs::path target;
  std::optional<mode_t> kept_mode;
  if (r.value.host) {
    // Through a link that stays in the drive, the file it leads to is the one replaced.
    target = fs::canonical(*r.value.host, ec);
    if (ec || !dos_host::is_file(target) || dos_host::read_only(target)) return DosError::AccessDenied;
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0) return DosError::AccessDenied;
    kept_mode = info.st_mode & 07777;
  } else {
    target = r.value.host_directory / r.value.name;
    // Something DOS cannot see stands there (a link leading out): not ours to replace.
    if (fs::symlink_status(target, ec).type() != fs::file_type::not_found) return DosError::AccessDenied;
  }
  const fs::path folder = target.parent_path();
  if (!dos_host::is_directory(folder)) return DosError::PathNotFound;
  // Judged by the bits, as files are, so that a read-only folder is one for root too.
  if (dos_host::read_only(folder)) return DosError::AccessDenied;

  fs::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < kNameTries && fd < 0; ++attempt) {
    temp = HiddenName(folder, attempt);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, dos_host::kNewFileMode);
    if (fd < 0 && errno != EEXIST) return CreateFailure(errno);
  }
  if (fd < 0) return DosError::AccessDenied;
  const auto fail = [&](DosError error) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return error;
  };
  if (kept_mode && ::fchmod(fd, *kept_mode) != 0) return fail(DosError::AccessDenied);
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) return fail(DosError::WriteFault);
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return fail(DosError::WriteFault);
  if (::rename(temp.c_str(), target.c_str()) != 0) return fail(CreateFailure(errno));
  SyncFolder(folder);
  return DosError::None;
}

}  // namespace kestrand::platform
