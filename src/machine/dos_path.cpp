// SPDX-License-Identifier: GPL-3.0-or-later
// How DOS paths are taken apart and found among the host folders of the drives, walking
// from each drive's open root one component at a time.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <tuple>

#include "machine/dos.h"
#include "machine/dos_host.h"
#include "machine/dos_names.h"

namespace kestrand::machine {

namespace fs = std::filesystem;

namespace {

char upper_letter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool separator(char c) { return c == '\\' || c == '/'; }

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
  const auto it = drives_.find(upper_letter(letter));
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
  struct Candidate {
    DirEntry entry;
    std::string host_name;
  };
  std::vector<Candidate> found;
  // Asked once for the whole listing, not once for every file.
  const dos_host::Viewer viewer = dos_host::Viewer::Now();
  const bool read_only_volume = dos_host::read_only_volume(folder);
  const int root = drive(letter)->handle.get();
  dos_host::ReadNames(folder, [&](const char* host_name, unsigned char type) {
    auto dos_name = dos_names::from_host(host_name);
    if (!dos_name) {
      if (unheld != nullptr && host_name[0] != '.') {
        // A link or an entry of no stated kind is a folder only where it leads to one.
        struct stat info {};
        const bool directory = type == DT_DIR || ((type == DT_LNK || type == DT_UNKNOWN) &&
                                                  ::fstatat(folder, host_name, &info, 0) == 0 && S_ISDIR(info.st_mode));
        unheld->push_back({host_name, directory});
      }
      return;
    }
    if (type == DT_DIR || (type == DT_REG && !details)) {
      const uint8_t attributes = type == DT_DIR ? dos_attr::kDirectory : dos_attr::kArchive;
      found.push_back({{std::move(*dos_name), attributes, 0}, host_name});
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
    auto entry = dos_host::describe(info, *dos_name, viewer, volume);
    if (entry) found.push_back({std::move(*entry), host_name});
  });
  // Two host names that differ only in case are one DOS name; the one spelt as DOS spells
  // it wins, then the first in byte order, so every host picks the same file.
  std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
    const auto key = [](const Candidate& c) {
      return std::make_tuple(std::string_view(c.entry.name), c.host_name != c.entry.name, std::string_view(c.host_name));
    };
    return key(a) < key(b);
  });
  std::vector<DirEntry> out;
  out.reserve(found.size());
  for (Candidate& c : found) {
    if (out.empty() || out.back().name != c.entry.name) out.push_back(std::move(c.entry));
  }
  return out;
}

std::optional<Dos::Entry> Dos::lookup(char letter, int folder, const std::string& dos_name) const {
  // A name the host holds as DOS spells it wins over every other spelling: one stat.
  if (auto entry = entry_for(letter, folder, dos_name)) return entry;
  std::vector<std::string> spellings;
  dos_host::ReadNames(folder, [&](const char* host_name, unsigned char) {
    // Most names differ at once; only the few alike but for case are read in full.
    if (std::strlen(host_name) != dos_name.size() || strcasecmp(host_name, dos_name.c_str()) != 0) return;
    if (dos_name != host_name && dos_names::from_host(host_name) == dos_name) spellings.emplace_back(host_name);
  });
  std::sort(spellings.begin(), spellings.end());
  for (const std::string& host_name : spellings) {
    if (auto entry = entry_for(letter, folder, host_name)) return entry;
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
    letter = upper_letter(rest[0]);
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
  if (::fstatat(r.value.container.get(), r.value.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) return std::nullopt;
  return fs::path(folder) / r.value.name;
}

}  // namespace kestrand::machine
