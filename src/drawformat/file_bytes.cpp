// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawformat/file_bytes.h"

#include <cstdint>

namespace kestrand::drawformat {

namespace {

using machine::DosError;
using machine::DosResult;

// Reads a drawing file through DOS into memory, with a fixed limit on the size. ReadDrawingBytes
// opens the file, learns its length by seeking to the end, and then has ReadAt fetch either
// everything or just the head and the tail. Once open, the handle is closed on success and on
// error alike.
constexpr size_t kHeadLimit = kReadHeadBytes;
constexpr size_t kReadLimit = kHeadLimit + kReadTailBytes;

DosError ReadAt(machine::Dos& dos, int handle, uint32_t offset, uint8_t* into, size_t count) {
  const auto seek = dos.seek(handle, static_cast<int32_t>(offset), machine::SeekFrom::Start);
  if (!seek.ok()) return seek.error;
  const auto got = dos.read(handle, into, count);
  if (!got.ok()) return got.error;
  // Fewer bytes than asked for count as a fault, so no caller gets a partly filled buffer.
  return got.value == count ? DosError::None : DosError::ReadFault;
}

}  // namespace

DosResult<std::vector<uint8_t>> ReadDrawingBytes(machine::Dos& dos, const std::string& path) {
  const auto handle = dos.open(path, machine::OpenMode::Read);
  if (!handle.ok()) return {{}, handle.error};
  std::vector<uint8_t> bytes;
  DosError error = DosError::None;
  const auto length = dos.seek(handle.value, 0, machine::SeekFrom::End);
  if (!length.ok()) {
    error = length.error;
  } else if (length.value <= kReadLimit) {
    bytes.resize(length.value);
    error = ReadAt(dos, handle.value, 0, bytes.data(), bytes.size());
  } else {
    bytes.resize(kReadLimit);
    error = ReadAt(dos, handle.value, 0, bytes.data(), kHeadLimit);
    if (error == DosError::None) {
      // The tail goes directly behind the head: a file of 40000 bytes gives 32785, the last 13
      // read from offset 39987.
      error = ReadAt(dos, handle.value, length.value - kTrailerBytes, bytes.data() + kHeadLimit, kTrailerBytes);
    }
  }
  dos.close(handle.value);
  if (error != DosError::None) return {{}, error};
  return {std::move(bytes), DosError::None};
}

}  // namespace kestrand::drawformat
