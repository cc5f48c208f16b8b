// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kestrand::base {

// All of the bytes, however many writes it takes; false on a failure, errno telling why.
bool WriteAll(int fd, const void* data, size_t size);

// A regular file's bytes, or of a longer one its first `head` followed by its last `tail`,
// without waiting on or reading anything else: a folder, a FIFO or a device is refused at
// once. Empty when read, else why not ("is a folder", "is not a regular file", "cannot be
// read: Permission denied").
std::string ReadRegularFile(const std::filesystem::path& file, size_t head, size_t tail, std::vector<uint8_t>& bytes);

}  // namespace kestrand::base
