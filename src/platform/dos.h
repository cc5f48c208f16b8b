#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrand::platform {

// DOS error codes the program can meet.
enum class DosError : uint16_t {
  None = 0,
  FileNotFound = 2,
  PathNotFound = 3,
  TooManyOpenFiles = 4,
  AccessDenied = 5,
  InvalidHandle = 6,
  InvalidDrive = 15,
  NoMoreFiles = 18,
  WriteFault = 29,  // also a short write: the disk is full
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
// mapped folders can be named. Names are looked up without regard to case.
class Dos {
 public:
  // Drive letter 'A'..'Z' to host folder; the first drive mapped becomes current.
  void map_drive(char letter, const std::filesystem::path& folder);
  bool drive_mapped(char letter) const;

  char current_drive() const { return current_drive_; }
  bool select_drive(char letter);
  // Full name of the current directory of a drive (0 = current drive): "C:\" or "C:\WORK".
  std::string current_directory(char letter = 0) const;
  DosError change_directory(const std::string& path);

  // Search with wildcards * and ?; attributes as DOS takes them (hidden, system and
  // directory entries only when asked for). "." and ".." are never returned.
  DosResult<DirEntry> find_first(const std::string& mask, uint8_t attributes);
  DosResult<DirEntry> find_next();
  DosResult<uint8_t> attributes(const std::string& path) const;

  DosResult<int> create(const std::string& path);
  DosResult<int> open(const std::string& path, OpenMode mode);
  DosResult<size_t> read(int handle, void* buffer, size_t count);
  DosResult<size_t> write(int handle, const void* buffer, size_t count);
  DosResult<uint32_t> seek(int handle, int32_t offset, SeekFrom from);
  DosError close(int handle);
  void close_all();
  DosError remove(const std::string& path);

  // Free clusters, or 0xFFFF for a drive that is not mapped (drive 1 = A).
  uint16_t free_space(int drive_number) const;

  // The host file a DOS path names, if it lies inside a mapped drive.
  std::optional<std::filesystem::path> host_path(const std::string& path) const;

 private:
  struct Drive {
    std::filesystem::path root;
    std::vector<std::string> directory;  // components below the root, upper case
  };
  struct Search {
    std::vector<DirEntry> matches;
    size_t next = 0;
  };
  struct OpenFile;
  std::map<char, Drive> drives_;
  char current_drive_ = 'C';
  Search search_;
  std::map<int, std::shared_ptr<OpenFile>> files_;
  int next_handle_ = 5;
};

}  // namespace kestrand::platform
