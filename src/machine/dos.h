// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "machine/dos_fd.h"

namespace kestrand::machine {

// DOS error codes the program can meet.
enum class DosError : uint16_t {
  None = 0,
  FileNotFound = 2,
  PathNotFound = 3,
  TooManyOpenFiles = 4,
  AccessDenied = 5,
  InvalidHandle = 6,
  InvalidDrive = 15,
  NotSameDevice = 17,
  NoMoreFiles = 18,
  SeekError = 25,
  WriteFault = 29,  // also a short write: the disk is full
  ReadFault = 30,
  FileExists = 80,
};

namespace dos_attr {
inline constexpr uint8_t kReadOnly = 0x01;
inline constexpr uint8_t kHidden = 0x02;
inline constexpr uint8_t kSystem = 0x04;
inline constexpr uint8_t kDirectory = 0x10;
inline constexpr uint8_t kArchive = 0x20;
}  // namespace dos_attr

struct DirEntry {
  std::string name;  // upper case, 8.3
  uint8_t attributes = 0;
  uint32_t size = 0;
};

// A name a search finds, and whether it is a directory's.
struct DirName {
  std::string name;
  bool directory = false;
};

enum class OpenMode { Read, Write, ReadWrite };
enum class SeekFrom { Start, Current, End };

template <typename T>
struct DosResult {
  T value{};
  DosError error = DosError::None;
  bool ok() const { return error == DosError::None; }
};

// DOS drives over host folders. Paths are DOS paths ("C:\WORK\PLAN.KTR", "..\X", "PLAN.KTR"),
// resolved inside their drive: ".." never leaves a drive's root and nothing outside the
// mapped folders can be named, not even through a symbolic link. Names are looked up without
// regard to case; a host name that a DOS directory could not hold as it stands (longer than
// 8.3, several dots, blanks, characters DOS forbids or code page 437 lacks, or one that
// differs from another only in case) shows under a short name of its own, `MYPLAN~1.KTR`,
// and only a name of nothing but blanks and dots stays unseen. As in DOS, a name given longer
// than 8.3 is cut to 8.3. Files carry the archive bit; a file is read-only when its host
// permission bits deny us writing; directories are plain directories (attribute 16).
// Each drive is held by an open handle on its folder and every name is resolved from it,
// one component at a time, never through a link that leads out: a drive stays the folder
// it was when mapped, even if that folder is moved or replaced on the host.
// Every failure is a DosError; nothing throws.
class Dos {
 public:
  static constexpr int kFirstHandle = 5;  // 0-4 belong to the standard devices
  static constexpr int kMaxOpenFiles = 15;

  // Drive letter 'A'..'Z' to host folder; the first drive mapped becomes current.
  void map_drive(char letter, const std::filesystem::path& folder);
  bool drive_mapped(char letter) const;

  char current_drive() const { return current_drive_; }
  bool select_drive(char letter);
  // Full name of the current directory of a drive (0 = current drive): "C:\" or "C:\WORK";
  // empty for a drive that is not mapped.
  std::string current_directory(char letter = 0) const;
  // Changes the current directory of the drive the path names (not the current drive).
  // A path ending in ".." whose folders were removed on the host meanwhile goes up to the
  // nearest one that is still there.
  DosError change_directory(const std::string& path);

  // Search with wildcards * and ? in the 8.3 sense ("*" alone matches names without an
  // extension, "*.*" everything); the mask may carry a drive and directory. Normal files
  // always match; directories only when asked for with the directory bit. "." and ".." are
  // never returned. Entries come sorted by name, so a search is the same on every host.
  DosResult<DirEntry> find_first(const std::string& mask, uint8_t attributes);
  DosResult<DirEntry> find_next();
  DosResult<uint8_t> attributes(const std::string& path) const;
  // What a whole search would find, in the same order, read from the folder in one pass
  // and without the files' sizes and read-only bits, which cost a look at each file.
  // Directories are plain directories here as in a search, so their attribute is always
  // the directory bit alone. With unheld, the same read also gives the host entries that
  // no search shows because no DOS name can be made of theirs (blanks and dots alone),
  // under their host names; names the host itself hides (a leading dot) are not among them.
  DosResult<std::vector<DirName>> find_names(const std::string& mask, uint8_t attributes,
                                             std::vector<DirName>* unheld = nullptr) const;

  // Create truncates an existing file; a new file gets an upper-case host name.
  DosResult<int> create(const std::string& path);
  DosResult<int> open(const std::string& path, OpenMode mode);
  DosResult<size_t> read(int handle, void* buffer, size_t count);
  // Fewer bytes written than asked for means the disk is full: WriteFault, with the count
  // written in value. Writing 0 bytes cuts the file at the current position, as DOS does.
  DosResult<size_t> write(int handle, const void* buffer, size_t count);
  DosResult<uint32_t> seek(int handle, int32_t offset, SeekFrom from);
  DosError close(int handle);
  void close_all();
  // Refuses read-only files (AccessDenied) and directories.
  DosError remove(const std::string& path);
  // Both names on the same drive; the new name must not exist yet.
  DosError rename(const std::string& from, const std::string& to);
  // Writes a whole file so that a failure never costs the copy already on disk: the bytes
  // go to a new file in the same folder under a name no listing shows, are flushed to the
  // disk, and only then take the old file's place. On any failure (disk full, write error,
  // folder gone, read-only file or folder, a directory of that name) the earlier file stays
  // byte for byte as it was and nothing else is left behind. A replaced file keeps its
  // host name and permission bits. Temporaries that runs ended meanwhile (killed during a
  // save) left in the folder are removed first.
  DosError save_file(const std::string& path, std::span<const uint8_t> bytes);
  // The same for a file that must be new: FileExists, and nothing written, when anything
  // at all has the name on the host, even an entry DOS cannot see or one made meanwhile
  // by another program.
  DosError save_new_file(const std::string& path, std::span<const uint8_t> bytes);

  // Free clusters (of 4 KB, at most 0xFFFE), or 0xFFFF for a drive that is not mapped
  // (drive 0 = current, 1 = A).
  uint16_t free_space(int drive_number) const;

  // The DOS name a host entry of a DOS folder shows under ("MYPLAN~1.KTR" for "My Plan
  // (copy).KTR"); nothing when the folder or the entry is not there or DOS shows no name.
  std::optional<std::string> dos_name_of(const std::string& folder, const std::string& host_name) const;

  // The host file a DOS path names, if it lies inside a mapped drive: the existing file, or
  // where a new one would be created.
  std::optional<std::filesystem::path> host_path(const std::string& path) const;

  Dos() = default;
  Dos(const Dos&) = delete;
  Dos& operator=(const Dos&) = delete;
  ~Dos();

 private:
  struct Drive {
    HostFd handle;                       // the host folder, held open from mapping on
    std::vector<std::string> directory;  // components below the root, upper case
  };
  // What a name in a host folder leads to, when DOS can see it.
  struct Entry {
    std::string host_name;  // in the containing folder, as the host spells it
    HostFd folder;          // where the file or folder itself is, past a link; none when
                            // that is the containing folder
    std::string name;       // its name there; "." for a drive's root
    struct stat info {};    // of the file or folder itself
    bool directory() const;
  };
  // A DOS path taken apart against the drives.
  struct Resolved {
    char drive = 0;
    std::vector<std::string> directory;  // DOS components of the containing directory
    std::string name;                    // last component as DOS shows it; empty for a root
    HostFd container;                    // the containing folder; the root for a root
    std::optional<Entry> entry;          // the named entry, if it exists
  };
  // The folder a search mask names, and its pattern.
  struct Searched {
    char drive = 0;
    HostFd folder;
    std::string pattern;
  };
  struct Search {
    std::vector<DirEntry> matches;
    size_t next = 0;
  };
  struct OpenFile {
    int fd = -1;
    OpenMode mode = OpenMode::Read;
  };

  DosResult<Resolved> resolve(const std::string& path) const;
  const Drive* drive(char letter) const;
  DosResult<Searched> searched(const std::string& mask) const;
  // The entries of a host folder that DOS can see, one per DOS name, sorted by name;
  // without `details`, files carry neither size nor the read-only bit. unheld, when given,
  // gets the entries left out for want of a DOS name, as find_names says.
  std::vector<DirEntry> list(char letter, int folder, bool details, std::vector<DirName>* unheld = nullptr) const;
  std::optional<Entry> lookup(char letter, int folder, const std::string& dos_name) const;
  // The host names of a folder that take DOS names, as a listing shows them: regular files,
  // folders, and links that lead to one within the drive; only those `wanted` lets by.
  std::vector<std::string> named_entries(char letter, int folder,
                                         const std::function<bool(const char*)>& wanted) const;
  std::optional<Entry> entry_for(char letter, int folder, const std::string& host_name) const;
  // The folder holding the named entry itself (past any link), and whether it is one we
  // may not write.
  static int where(const Resolved& r);
  static bool read_only(const Resolved& r);
  // The folder a resolved path names, opened for walking.
  HostFd open_directory(const Resolved& r) const;
  DosResult<int> adopt(int fd, OpenMode mode);
  DosError save(const std::string& path, std::span<const uint8_t> bytes, bool exclusive);
  OpenFile* file(int handle);

  std::map<char, Drive> drives_;
  char current_drive_ = 'C';
  Search search_;
  std::map<int, OpenFile> files_;
};

}  // namespace kestrand::machine
