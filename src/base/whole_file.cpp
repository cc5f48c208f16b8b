// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kestrand::base {

bool WriteAll(int fd, const void* data, size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t done = ::write(fd, bytes, size);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) return false;
    if (done == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes += done;
    size -= static_cast<size_t>(done);
  }
  return true;
}

namespace {

// Exactly count bytes from offset, unless the file ends first; the number read, or -1.
ssize_t ReadAt(int fd, off_t offset, uint8_t* into, size_t count) {
  size_t got = 0;
  while (got < count) {
    const ssize_t n = ::pread(fd, into + got, count - got, offset + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(got);
}

}  // namespace

std::string ReadRegularFile(const std::filesystem::path& file, size_t head, size_t tail, std::vector<uint8_t>& bytes) {
  // Without O_NONBLOCK, opening a FIFO would wait for a writer that may never come.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno == EISDIR ? "is a folder" : std::string("cannot be read: ") + std::strerror(errno);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } const closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return std::string("cannot be read: ") + std::strerror(errno);
  if (S_ISDIR(info.st_mode)) return "is a folder";
  if (!S_ISREG(info.st_mode)) return "is not a regular file";
  const auto size = static_cast<size_t>(info.st_size);
  const bool cut = size > head + tail;
  bytes.resize(cut ? head + tail : size);
  ssize_t got = ReadAt(fd, 0, bytes.data(), cut ? head : size);
  if (got >= 0 && cut) {
    const ssize_t end = ReadAt(fd, static_cast<off_t>(size - tail), bytes.data() + head, tail);
    got = end < 0 ? end : got + end;
  }
  if (got < 0) return std::string("cannot be read: ") + std::strerror(errno);
  // A file that shrank meanwhile keeps what it still had.
  bytes.resize(static_cast<size_t>(got));
  return {};
}

}  // namespace kestrand::base
