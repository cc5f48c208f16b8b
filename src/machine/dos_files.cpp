// SPDX-License-Identifier: GPL-3.0-or-later
// File handles: create, open, read, write, seek, close.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/file_writer.h"
#include "machine/dos.h"
#include "machine/dos_host.h"
#include "machine/dos_names.h"

namespace kestrand::machine {

namespace {

// Keeps the program's open files in files_, a table from DOS handle to host descriptor and mode.
// create() and open() check the limit, resolve the path and hand a fresh descriptor to adopt(),
// which stores it under a handle; read(), write(), seek() and close() find it again through file()
// and answer InvalidHandle for an unknown number. The host keeps the file position, so reads,
// writes and seeks on one handle move the same one.
int flags_for(OpenMode mode) {
  switch (mode) {
    case OpenMode::Read:
      return O_RDONLY;
    case OpenMode::Write:
      return O_WRONLY;
    case OpenMode::ReadWrite:
      break;
  }
  return O_RDWR;
}

}  // namespace

Dos::OpenFile* Dos::file(int handle) {
  const auto it = files_.find(handle);
  return it == files_.end() ? nullptr : &it->second;
}

// Takes ownership of fd and files it under the lowest free handle: with 5, 6 and 7 open and 6 then
// closed, the next file gets 6.
DosResult<int> Dos::adopt(int fd, OpenMode mode) {
  // errno still belongs to the openat() in the caller's argument, so no other call may come before
  // this test.
  if (fd < 0) return {-1, dos_host::from_errno(errno)};
  int handle = kFirstHandle;
  while (files_.count(handle) != 0) ++handle;
  files_[handle] = OpenFile{fd, mode};
  return {handle, DosError::None};
}

DosResult<int> Dos::create(const std::string& path) {
  if (files_.size() >= static_cast<size_t>(kMaxOpenFiles)) return {-1, DosError::TooManyOpenFiles};
  const auto r = resolve(path);
  if (!r.ok()) return {-1, r.error};
  if (r.value.name.empty()) return {-1, DosError::AccessDenied};
  // O_NOFOLLOW: what was found must still be what is opened, never a link swapped in; a
  // new file is made with O_EXCL for the same reason.
  if (r.value.entry) {
    // Tested before the open because O_TRUNC would empty the file at once, and because root could
    // open a file whose bits deny writing.
    if (r.value.entry->directory() || read_only(r.value)) return {-1, DosError::AccessDenied};
    return adopt(::openat(where(r.value), r.value.entry->name.c_str(), O_RDWR | O_TRUNC | O_NOFOLLOW | O_CLOEXEC),
                 OpenMode::ReadWrite);
  }
  return adopt(::openat(r.value.container.get(), dos_names::to_host(r.value.name).c_str(),
                        O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, base::kNewFileMode),
               OpenMode::ReadWrite);
}

DosResult<int> Dos::open(const std::string& path, OpenMode mode) {
  if (files_.size() >= static_cast<size_t>(kMaxOpenFiles)) return {-1, DosError::TooManyOpenFiles};
  const auto r = resolve(path);
  if (!r.ok()) return {-1, r.error};
  if (!r.value.entry) return {-1, DosError::FileNotFound};
  if (r.value.entry->directory()) return {-1, DosError::AccessDenied};
  if (mode != OpenMode::Read && read_only(r.value)) return {-1, DosError::AccessDenied};
  return adopt(::openat(where(r.value), r.value.entry->name.c_str(), flags_for(mode) | O_NOFOLLOW | O_CLOEXEC), mode);
}

DosResult<size_t> Dos::read(int handle, void* buffer, size_t count) {
  OpenFile* f = file(handle);
  if (f == nullptr) return {0, DosError::InvalidHandle};
  if (f->mode == OpenMode::Write) return {0, DosError::AccessDenied};
  auto* bytes = static_cast<char*>(buffer);
  size_t done = 0;
  // A host read may return less than asked for, so it is repeated; a short count without an error
  // then means the end of the file.
  while (done < count) {
    const ssize_t n = ::read(f->fd, bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {done, DosError::ReadFault};
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return {done, DosError::None};
}

DosResult<size_t> Dos::write(int handle, const void* buffer, size_t count) {
  OpenFile* f = file(handle);
  if (f == nullptr) return {0, DosError::InvalidHandle};
  if (f->mode == OpenMode::Read) return {0, DosError::AccessDenied};
  if (count == 0) {
    // ftruncate() sets the length to the position, so after a seek past the end this lengthens the
    // file instead of cutting it.
    const off_t here = ::lseek(f->fd, 0, SEEK_CUR);
    if (here < 0 || ::ftruncate(f->fd, here) != 0) return {0, DosError::WriteFault};
    return {0, DosError::None};
  }
  const auto* bytes = static_cast<const char*>(buffer);
  size_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(f->fd, bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  // DOS itself reports a full disk only by writing fewer bytes; we make that a failure.
  return {done, done == count ? DosError::None : DosError::WriteFault};
}

DosResult<uint32_t> Dos::seek(int handle, int32_t offset, SeekFrom from) {
  OpenFile* f = file(handle);
  if (f == nullptr) return {0, DosError::InvalidHandle};
  off_t base = 0;
  if (from == SeekFrom::Current) {
    base = ::lseek(f->fd, 0, SEEK_CUR);
  } else if (from == SeekFrom::End) {
    struct stat info {};
    base = ::fstat(f->fd, &info) == 0 ? info.st_size : -1;
  }
  if (base < 0) return {0, DosError::SeekError};
  const off_t target = base + offset;
  // The position must fit the uint32_t result. From the end of a 100 byte file, -10 gives 90 and
  // -101 is refused with the old position kept; a target past the end is accepted.
  if (target < 0 || target > static_cast<off_t>(UINT32_MAX)) return {0, DosError::SeekError};
  if (::lseek(f->fd, target, SEEK_SET) < 0) return {0, DosError::SeekError};
  return {static_cast<uint32_t>(target), DosError::None};
}

DosError Dos::close(int handle) {
  OpenFile* f = file(handle);
  if (f == nullptr) return DosError::InvalidHandle;
  const int result = ::close(f->fd);
  // The handle is free again even when the host reports an error on closing; f points into the map
  // and is not valid after this.
  files_.erase(handle);
  return result == 0 ? DosError::None : DosError::WriteFault;
}

void Dos::close_all() {
  for (auto& [handle, f] : files_) ::close(f.fd);
  files_.clear();
}

}  // namespace kestrand::machine
