// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "machine/dos.h"
#include "machine/dos_fd.h"

namespace kestrand::machine::dos_host {

// A drive letter as the drive table keeps it, upper case whichever case it was typed in.
inline char DriveLetter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Opens a folder below `folder` for walking, never through a link.
HostFd OpenFolder(int folder, const std::string& host_name);

// Who we are, asked once for a whole listing.
struct Viewer {
  uid_t user = 0;
  std::vector<gid_t> groups;  // the effective group first
  static Viewer Now();
};

// Whether we may not write the file, judged from its permission bits for our user and
// groups (and a read-only mount), so that the answer is the same for root.
bool read_only(const struct stat& info, const Viewer& viewer, bool read_only_volume);
bool read_only_volume(int fd);

// The host file a name in a folder leads to, when DOS may see it: a folder or a regular
// file, reached through links only when they stay below the drive's root.
struct Target {
  HostFd folder;     // the folder holding it; the root itself for the root
  std::string name;  // "." for the root
  struct stat info {};
};
std::optional<Target> Follow(int root, int folder, const std::string& host_name);

// The directory entry DOS shows for what a host entry leads to; nothing for other kinds.
std::optional<DirEntry> describe(const struct stat& info, const std::string& dos_name, const Viewer& viewer,
                                 bool read_only_volume);

// Calls `each(name, d_type)` for every entry of a folder, "." and ".." left out; false
// when the folder cannot be read.
bool ReadNames(int folder, const std::function<void(const char* name, unsigned char type)>& each);

// Where an open folder is on the host now, even after it was moved.
std::string FolderPath(int folder);

// Host error number to the DOS error a program would see.
DosError from_errno(int error_number);

// A whole file written through the one file writer (base/file_writer.h) as `name` in
// `folder`: over the regular file of that name, keeping its mode, or, with `exclusive`,
// only where no entry of any kind has it (FileExists otherwise).
DosError WriteWhole(int folder, const std::string& name, std::span<const uint8_t> bytes, bool exclusive);

}  // namespace kestrand::machine::dos_host
