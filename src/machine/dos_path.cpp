// SPDX-License-Identifier: GPL-3.0-or-later
// How DOS paths are taken apart and found among the host folders of the drives, walking
// from each drive's open root one component at a time.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "machine/dos.h"
#include "machine/dos_host.h"
#include "machine/dos_names.h"
#include "machine/dos_short_names.h"

namespace kestrand::machine {

namespace fs = std::filesystem;

namespace {

bool separator(char c) { return c == '\\' || c == '/'; }

// Names the host itself hides, among them the safe save's temporaries: never DOS's.
bool Hidden(const char* host_name) { return host_name[0] == '.'; }

// Whether a host name is as long as some UTF-8 spelling of the DOS name, each of whose
// characters takes one to three bytes: most names are passed over without decoding.
bool LengthFits(const char* host_name, const std::string& dos_name) {
  const size_t length = std::strlen(host_name);
  return length >= dos_name.size() && length <= 3 * dos_name.size();
}

// Components between separators; empty ones (a doubled or trailing separator) are dropped.
std::vector<std::string> components(std::string_view text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || separator(text[i])) {
      if (i > start) out.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

}  // namespace

const Dos::Drive* Dos::drive(char letter) const {
  const auto it = drives_.find(dos_host::DriveLetter(letter));
  return it == drives_.end() ? nullptr : &it->second;
}

bool Dos::Entry::directory() const { return S_ISDIR(info.st_mode); }

std::optional<Dos::Entry> Dos::entry_for(char letter, int folder, const std::string& host_name) const {
  struct stat info {};
  if (::fstatat(folder, host_name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  if (S_ISDIR(info.st_mode) || S_ISREG(info.st_mode)) return Entry{host_name, {}, host_name, info};
  if (!S_ISLNK(info.st_mode)) return std::nullopt;
  auto target = dos_host::Follow(drive(letter)->handle.get(), folder, host_name);
  if (!target) return std::nullopt;
  return Entry{host_name, std::move(target->folder), std::move(target->name), target->info};
}

std::vector<DirEntry> Dos::list(char letter, int folder, bool details, std::vector<DirName>* unheld) const {
  // Side by side: each entry, without its name until the folder's names are given out.
  std::vector<std::string> host_names;
  std::vector<DirEntry> found;
  // Asked once for the whole listing, not once for every file.
  const dos_host::Viewer viewer = dos_host::Viewer::Now();
  const bool read_only_volume = dos_host::read_only_volume(folder);
  const int root = drive(letter)->handle.get();
  dos_host::ReadNames(folder, [&](const char* host_name, unsigned char type) {
    if (Hidden(host_name)) return;
    if (type == DT_DIR || (type == DT_REG && !details)) {
      const uint8_t attributes = type == DT_DIR ? dos_attr::kDirectory : dos_attr::kArchive;
      host_names.emplace_back(host_name);
      found.push_back({{}, attributes, 0});
      return;
    }
    struct stat info {};
    bool volume = read_only_volume;
    if (type != DT_LNK && ::fstatat(folder, host_name, &info, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (type == DT_LNK || S_ISLNK(info.st_mode)) {
      const auto target = dos_host::Follow(root, folder, host_name);
      if (!target) return;
      info = target->info;
      volume = dos_host::read_only_volume(target->folder.get());
    }
    auto entry = dos_host::describe(info, {}, viewer, volume);
    if (!entry) return;
    host_names.emplace_back(host_name);
    found.push_back(std::move(*entry));
  });
  std::vector<std::optional<std::string>> given = AssignDosNames(host_names);
  std::vector<DirEntry> out;
  out.reserve(found.size());
  for (size_t i = 0; i < found.size(); ++i) {
    if (given[i]) {
      found[i].name = std::move(*given[i]);
      out.push_back(std::move(found[i]));
    } else if (unheld != nullptr) {
      unheld->push_back({std::move(host_names[i]), (found[i].attributes & dos_attr::kDirectory) != 0});
    }
  }
  std::sort(out.begin(), out.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return out;
}

std::optional<Dos::Entry> Dos::lookup(char letter, int folder, const std::string& dos_name) const {
  // A name the host holds as DOS spells it is that name's whatever else the folder holds:
  // one stat.
  const std::string spelling = dos_names::to_host(dos_name);
  if (auto entry = entry_for(letter, folder, spelling)) return entry;
  // Any other holder gets the name from the folder's names as a listing gives them out.
  // A name without "~" can only be a plain one, held by a spelling alike but for case, so
  // only those few are weighed.
  const bool numbered = dos_name.find('~') != std::string::npos;
  const std::vector<std::string> host_names = named_entries(letter, folder, [&](const char* host_name) {
    return host_name != spelling &&
           (numbered || (LengthFits(host_name, dos_name) && dos_names::from_host(host_name) == dos_name));
  });
  const std::vector<std::optional<std::string>> given = AssignDosNames(host_names);
  for (size_t i = 0; i < host_names.size(); ++i) {
    if (given[i] == dos_name) return entry_for(letter, folder, host_names[i]);
  }
  return std::nullopt;
}

std::vector<std::string> Dos::named_entries(char letter, int folder,
                                            const std::function<bool(const char*)>& wanted) const {
  std::vector<std::string> host_names;
  dos_host::ReadNames(folder, [&](const char* host_name, unsigned char type) {
    if (Hidden(host_name) || !wanted(host_name)) return;
    if (type == DT_DIR || type == DT_REG || entry_for(letter, folder, host_name)) host_names.emplace_back(host_name);
  });
  return host_names;
}

std::optional<std::string> Dos::dos_name_of(const std::string& folder, const std::string& host_name) const {
  const auto r = resolve(folder);
  if (!r.ok()) return std::nullopt;
  const HostFd open = open_directory(r.value);
  if (!open.valid()) return std::nullopt;
  const std::vector<std::string> host_names = named_entries(r.value.drive, open.get(), [](const char*) { return true; });
  const std::vector<std::optional<std::string>> given = AssignDosNames(host_names);
  for (size_t i = 0; i < host_names.size(); ++i) {
    if (host_names[i] == host_name) return given[i];
  }
  return std::nullopt;
}

HostFd Dos::open_directory(const Resolved& r) const {
  if (!r.entry || !r.entry->directory()) return {};
  const int folder = r.entry->folder.valid() ? r.entry->folder.get() : r.container.get();
  return dos_host::OpenFolder(folder, r.entry->name);
}

DosResult<Dos::Resolved> Dos::resolve(const std::string& path) const {
  char letter = current_drive_;
  std::string_view rest = path;
  if (rest.size() >= 2 && rest[1] == ':') {
    letter = dos_host::DriveLetter(rest[0]);
    rest.remove_prefix(2);
  }
  const Drive* d = drive(letter);
  if (d == nullptr || !d->handle.valid()) return {{}, DosError::InvalidDrive};

  struct Step {
    std::string name;
    std::string host_name;
    HostFd folder;
  };
  std::vector<Step> stack;
  const auto here = [&]() { return stack.empty() ? d->handle.get() : stack.back().folder.get(); };
  const auto enter = [&](const std::string& name) {
    const auto entry = lookup(letter, here(), name);
    if (!entry || !entry->directory()) return false;
    HostFd folder = dos_host::OpenFolder(entry->folder.valid() ? entry->folder.get() : here(), entry->name);
    if (!folder.valid()) return false;
    stack.push_back({name, entry->host_name, std::move(folder)});
    return true;
  };
  const auto container = [&]() {
    return stack.empty() ? HostFd::duplicate_of(d->handle.get()) : std::move(stack.back().folder);
  };
  const bool absolute = !rest.empty() && separator(rest.front());
  if (!absolute) {
    for (const std::string& name : d->directory) {
      if (!enter(name)) return {{}, DosError::PathNotFound};
    }
  }
  const std::vector<std::string> parts = components(rest);
  for (size_t i = 0; i < parts.size(); ++i) {
    if (parts[i] == ".") continue;
    if (parts[i] == "..") {
      if (!stack.empty()) stack.pop_back();  // the root is its own parent
      continue;
    }
    const auto name = dos_names::from_program(parts[i]);
    if (!name) return {{}, DosError::PathNotFound};
    if (i + 1 == parts.size()) {
      Resolved r{letter, {}, *name, {}, lookup(letter, here(), *name)};
      for (const Step& s : stack) r.directory.push_back(s.name);
      r.container = container();
      return {std::move(r), DosError::None};
    }
    if (!enter(*name)) return {{}, DosError::PathNotFound};
  }
  // The path names a directory itself: its entry is the open folder.
  Resolved r{letter, {}, {}, {}, Entry{".", {}, ".", {}}};
  if (!stack.empty()) {
    Step last = std::move(stack.back());
    stack.pop_back();
    r.name = last.name;
    r.entry->host_name = last.host_name;
    r.entry->folder = std::move(last.folder);
    for (const Step& s : stack) r.directory.push_back(s.name);
  }
  r.container = container();
  const int self = r.entry->folder.valid() ? r.entry->folder.get() : r.container.get();
  if (::fstat(self, &r.entry->info) != 0) return {{}, DosError::PathNotFound};
  return {std::move(r), DosError::None};
}

std::optional<fs::path> Dos::host_path(const std::string& path) const {
  const auto r = resolve(path);
  if (!r.ok()) return std::nullopt;
  const std::string folder = dos_host::FolderPath(r.value.container.get());
  if (folder.empty()) return std::nullopt;
  if (r.value.name.empty()) return fs::path(folder);
  if (r.value.entry) return fs::path(folder) / r.value.entry->host_name;
  // Something DOS cannot see may stand there (a link leading out); it is not ours to name.
  struct stat info {};
  const std::string spelling = dos_names::to_host(r.value.name);
  if (::fstatat(r.value.container.get(), spelling.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) return std::nullopt;
  return fs::path(folder) / spelling;
}

}  // namespace kestrand::machine
