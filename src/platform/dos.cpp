// Drives, current directories, attributes and free space.
#include "platform/dos.h"

#include <algorithm>

#include "platform/dos_host.h"

namespace kestrand::platform {

namespace fs = std::filesystem;

namespace {

char upper_letter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

constexpr uintmax_t kClusterBytes = 4096;
constexpr uint16_t kInvalidDrive = 0xFFFF;

}  // namespace

Dos::~Dos() { close_all(); }

// Mapping a letter again replaces its root and puts its current directory back at that root. A
// letter outside A to Z is ignored, and the caller is not told.
void Dos::map_drive(char letter, const fs::path& folder) {
  letter = upper_letter(letter);
  if (letter < 'A' || letter > 'Z') return;
  std::error_code ec;
  // The root is kept with its links resolved because inside() compares it, component by component,
  // with canonical host paths. A folder that cannot be resolved falls back to its absolute
  // spelling.
  fs::path root = fs::canonical(folder, ec);
  if (ec) root = fs::absolute(folder, ec).lexically_normal();
  // This has to come before the insertion, after which the map is no longer empty.
  if (drives_.empty()) current_drive_ = letter;
  drives_[letter] = Drive{root, {}};
}

bool Dos::drive_mapped(char letter) const { return drive(letter) != nullptr; }

bool Dos::select_drive(char letter) {
  if (!drive_mapped(letter)) return false;
  current_drive_ = upper_letter(letter);
  return true;
}

std::string Dos::current_directory(char letter) const {
  const char l = letter == 0 ? current_drive_ : upper_letter(letter);
  const Drive* d = drive(l);
  if (d == nullptr) return {};
  std::string out = std::string(1, l) + ":";
  for (const std::string& name : d->directory) out += "\\" + name;
  if (d->directory.empty()) out += "\\";
  return out;
}

// The drive named in the path is the one that moves: with C current, "D:\WORK" changes D's
// directory and leaves C selected. An empty path is refused because resolve() would take it for
// the current directory.
DosError Dos::change_directory(const std::string& path) {
  if (path.empty()) return DosError::PathNotFound;
  const auto r = resolve(path);
  if (!r.ok()) return r.error;
  if (!r.value.host || !dos_host::is_directory(*r.value.host)) return DosError::PathNotFound;
  std::vector<std::string> directory = r.value.directory;
  // resolve() splits off the last component, so "\WORK\PLANS" arrives as directory {WORK} and name
  // PLANS and is joined again here. The root has no name, which leaves the list empty.
  if (!r.value.name.empty()) directory.push_back(r.value.name);
  drives_[r.value.drive].directory = std::move(directory);
  return DosError::None;
}

DosError Dos::make_directory(const std::string& path) {
  const auto r = resolve(path);
  if (!r.ok()) return r.error;
  // resolve() succeeds with no host when only the last component is missing, the one case in which
  // there is something to create.
  if (r.value.host || r.value.name.empty()) return DosError::AccessDenied;
  std::error_code ec;
  // The result is tested rather than ec, since create_directory returns false without an error
  // when the directory already exists.
  if (!fs::create_directory(r.value.host_directory / r.value.name, ec)) return DosError::AccessDenied;
  return DosError::None;
}

DosResult<uint8_t> Dos::attributes(const std::string& path) const {
  const auto r = resolve(path);
  if (!r.ok()) return {0, r.error};
  if (!r.value.host) return {0, DosError::FileNotFound};
  const auto entry = dos_host::describe(*r.value.host, r.value.name);
  if (!entry) return {0, DosError::FileNotFound};
  return {entry->attributes, DosError::None};
}

DosError Dos::remove(const std::string& path) {
  const auto r = resolve(path);
  if (!r.ok()) return r.error;
  if (!r.value.host) return DosError::FileNotFound;
  const fs::path& host = *r.value.host;
  // The host decides deletion by the folder's permissions, not the file's, so the read-only state
  // has to be checked here.
  if (!dos_host::is_file(host) || dos_host::read_only(host)) return DosError::AccessDenied;
  std::error_code ec;
  if (!fs::remove(host, ec)) return DosError::AccessDenied;
  return DosError::None;
}

DosError Dos::rename(const std::string& from, const std::string& to) {
  const auto source = resolve(from);
  if (!source.ok()) return source.error;
  if (!source.value.host || source.value.name.empty()) return DosError::FileNotFound;
  const auto target = resolve(to);
  if (!target.ok()) return target.error;
  if (target.value.drive != source.value.drive) return DosError::NotSameDevice;
  if (target.value.host || target.value.name.empty()) return DosError::AccessDenied;
  // A host entry DOS cannot see (a link leading out, say) must not be replaced either.
  const fs::path destination = target.value.host_directory / target.value.name;
  std::error_code ec;
  // This looks at the entry itself without following a link. A check that fails gives a type other
  // than not_found and so refuses as well.
  if (fs::symlink_status(destination, ec).type() != fs::file_type::not_found) return DosError::AccessDenied;
  fs::rename(*source.value.host, destination, ec);
  return ec ? DosError::AccessDenied : DosError::None;
}

uint16_t Dos::free_space(int drive_number) const {
  if (drive_number < 0 || drive_number > 26) return kInvalidDrive;
  const char letter = drive_number == 0 ? current_drive_ : static_cast<char>('A' + drive_number - 1);
  const Drive* d = drive(letter);
  if (d == nullptr) return kInvalidDrive;
  std::error_code ec;
  const fs::space_info space = fs::space(d->root, ec);
  if (ec) return 0;
  // The cap keeps a large disk from reading as 0xFFFF, the invalid drive: 1 GiB free is 262144
  // clusters and is reported as 65534, while 40 MiB gives 10240.
  return static_cast<uint16_t>(std::min<uintmax_t>(space.available / kClusterBytes, 0xFFFE));
}

}  // namespace kestrand::platform
