// Directory search: find first and find next.
#include <string_view>

#include "platform/dos.h"
#include "platform/dos_host.h"
#include "platform/dos_names.h"

namespace kestrand::platform {

namespace fs = std::filesystem;

// Collects all matches at once for find_next() to hand out, so later changes in the folder do not
// disturb a running search. There is one search per Dos object, and a new one discards the old
// even if it then fails.
DosResult<DirEntry> Dos::find_first(const std::string& mask, uint8_t attributes) {
  search_ = {};
  // The mask is a directory part, as any path, and a pattern after its last separator.
  const size_t last_separator = mask.find_last_of("\\/");
  size_t pattern_start = 0;
  if (last_separator != std::string::npos) {
    pattern_start = last_separator + 1;
  } else if (mask.size() >= 2 && mask[1] == ':') {
    pattern_start = 2;
  }
  // The separator stays with the directory part: "\*.KTR" gives "\", the root, where an empty
  // string would mean the current directory. "C:*.KTR" gives "C:".
  const std::string directory = mask.substr(0, pattern_start);
  const std::string_view pattern = std::string_view(mask).substr(pattern_start);
  const auto r = resolve(directory);
  if (!r.ok()) return {{}, r.error};
  if (!r.value.host || !dos_host::is_directory(*r.value.host)) return {{}, DosError::PathNotFound};

  // Only this bit needs testing, as describe() never sets hidden or system.
  const bool with_directories = (attributes & dos_attr::kDirectory) != 0;
  for (Listed& listed : list(r.value.drive, *r.value.host)) {
    const bool is_directory = (listed.entry.attributes & dos_attr::kDirectory) != 0;
    if (is_directory && !with_directories) continue;
    if (dos_names::matches(pattern, listed.entry.name)) search_.matches.push_back(std::move(listed.entry));
  }
  return find_next();
}

DosResult<DirEntry> Dos::find_next() {
  if (search_.next >= search_.matches.size()) return {{}, DosError::NoMoreFiles};
  return {search_.matches[search_.next++], DosError::None};
}

}  // namespace kestrand::platform
