// SPDX-License-Identifier: GPL-3.0-or-later
// Directory search: find first and find next, and the names alone.
#include <string_view>

#include "machine/dos.h"
#include "machine/dos_host.h"
#include "machine/dos_names.h"

namespace kestrand::machine {

namespace {

// Whether a search for a pattern with these attributes returns the entry.
bool Wanted(std::string_view pattern, uint8_t attributes, const DirEntry& entry) {
  const bool is_directory = (entry.attributes & dos_attr::kDirectory) != 0;
  const bool with_directories = (attributes & dos_attr::kDirectory) != 0;
  // The directory bit adds directories to the files found, it does not leave the files out; no
  // other bit of the search attributes is looked at here.
  return (!is_directory || with_directories) && dos_names::matches(pattern, entry.name);
}

}  // namespace

DosResult<Dos::Searched> Dos::searched(const std::string& mask) const {
  // The mask is a directory part, as any path, and a pattern after its last separator.
  const size_t last_separator = mask.find_last_of("\\/");
  size_t pattern_start = 0;
  if (last_separator != std::string::npos) {
    // The separator stays with the directory part: "\*.*" resolves "\", the root, where an empty
    // path would mean the current directory. "C:\DOCS\*.TXT" splits at 8 into "C:\DOCS\" and
    // "*.TXT".
    pattern_start = last_separator + 1;
  } else if (mask.size() >= 2 && mask[1] == ':') {
    // "C:*.TXT" resolves "C:", that drive's current directory.
    pattern_start = 2;
  }
  const auto r = resolve(mask.substr(0, pattern_start));
  if (!r.ok()) return {{}, r.error};
  // resolve also succeeds for a last component that does not exist; such a path, or one naming a
  // file, yields no valid folder here.
  HostFd folder = open_directory(r.value);
  if (!folder.valid()) return {{}, DosError::PathNotFound};
  return {{r.value.drive, std::move(folder), mask.substr(pattern_start)}, DosError::None};
}

DosResult<DirEntry> Dos::find_first(const std::string& mask, uint8_t attributes) {
  // Cleared before anything can fail, so find_next after a failed search cannot go on with the
  // matches of an earlier one.
  search_ = {};
  const auto s = searched(mask);
  if (!s.ok()) return {{}, s.error};
  const std::string& pattern = s.value.pattern;
  const int folder = s.value.folder.get();
  if (pattern.find_first_of("*?") == std::string::npos) {
    // One name asked for: looked up alone, without listing the folder.
    const auto name = dos_names::from_program(pattern);
    const auto entry = name ? lookup(s.value.drive, folder, *name) : std::nullopt;
    if (entry) {
      // An entry reached through a link carries its target's folder, and that folder's volume
      // decides whether it is read-only.
      const int holder = entry->folder.valid() ? entry->folder.get() : folder;
      const auto found =
          dos_host::describe(entry->info, *name, dos_host::Viewer::Now(), dos_host::read_only_volume(holder));
      if (found && Wanted(pattern, attributes, *found)) search_.matches.push_back(*found);
    }
    return find_next();
  }
  for (DirEntry& entry : list(s.value.drive, folder, true)) {
    if (Wanted(pattern, attributes, entry)) search_.matches.push_back(std::move(entry));
  }
  return find_next();
}

DosResult<DirEntry> Dos::find_next() {
  // Matches were gathered by find_first, so later changes in the folder do not show; an empty
  // search ends here too.
  if (search_.next >= search_.matches.size()) return {{}, DosError::NoMoreFiles};
  return {search_.matches[search_.next++], DosError::None};
}

// Leaves search_ alone, so a find_first sequence under way can continue. Names put in unheld are
// filtered by neither pattern nor attributes.
DosResult<std::vector<DirName>> Dos::find_names(const std::string& mask, uint8_t attributes,
                                                std::vector<DirName>* unheld) const {
  const auto s = searched(mask);
  if (!s.ok()) return {{}, s.error};
  std::vector<DirName> names;
  for (DirEntry& entry : list(s.value.drive, s.value.folder.get(), false, unheld)) {
    if (Wanted(s.value.pattern, attributes, entry)) {
      names.push_back({std::move(entry.name), (entry.attributes & dos_attr::kDirectory) != 0});
    }
  }
  return {std::move(names), DosError::None};
}

}  // namespace kestrand::machine
