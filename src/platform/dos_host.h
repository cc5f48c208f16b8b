#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/dos.h"

namespace kestrand::platform::dos_host {

// Permission bits of a new host file, narrowed by the umask as for any other program's.
inline constexpr unsigned kNewFileMode = 0666;

// Whether we may not write the file, judged from its permission bits for our user and
// groups (and a read-only mount), so that the answer is the same for root.
bool read_only(const std::filesystem::path& host);

// The directory entry DOS shows for a host file or folder; nothing for other kinds.
std::optional<DirEntry> describe(const std::filesystem::path& host, const std::string& dos_name);

// Kind tests that answer false instead of throwing when the host cannot tell.
bool is_directory(const std::filesystem::path& host);
bool is_file(const std::filesystem::path& host);

// Host error number to the DOS error a program would see.
DosError from_errno(int error_number);

}  // namespace kestrand::platform::dos_host
