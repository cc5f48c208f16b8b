// How DOS paths are taken apart and found among the host folders of the drives.
#include <algorithm>
#include <string_view>
#include <tuple>

#include "platform/dos.h"
#include "platform/dos_host.h"
#include "platform/dos_names.h"

namespace kestrand::platform {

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

// The pointer leads into drives_, so it shows later changes to the drive's directory. Either
// letter case is accepted.
const Dos::Drive* Dos::drive(char letter) const {
  const auto it = drives_.find(upper_letter(letter));
  return it == drives_.end() ? nullptr : &it->second;
}

// Resolving the links first is what stops a link inside the drive from leading out of it. A path
// that does not exist cannot be resolved and counts as outside.
bool Dos::inside(char letter, const fs::path& host) const {
  const Drive* d = drive(letter);
  if (d == nullptr) return false;
  std::error_code ec;
  const fs::path real = fs::canonical(host, ec);
  if (ec) return false;
  // Comparing components rather than characters keeps a root of /data/c from admitting /data/cc.
  // The root itself counts as inside.
  const auto [root_end, real_end] = std::mismatch(d->root.begin(), d->root.end(), real.begin(), real.end());
  return root_end == d->root.end();
}

// Builds the DOS view of one host folder, sorted by DOS name. An entry is left out if it has no
// DOS name, leads out of the drive, or is neither a file nor a directory.
std::vector<Dos::Listed> Dos::list(char letter, const fs::path& folder) const {
  struct Candidate {
    Listed listed;
    std::string host_name;
  };
  std::vector<Candidate> found;
  std::error_code ec;
  // With the error code, an unreadable folder gives an empty list instead of an exception, and an
  // error midway ends the list with what was found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string host_name = it->path().filename().string();
    const auto dos_name = dos_names::from_host(host_name);
    if (!dos_name || !inside(letter, it->path())) continue;
    const auto entry = dos_host::describe(it->path(), *dos_name);
    if (entry) found.push_back({{*entry, it->path()}, host_name});
  }
  // Two host names that differ only in case are one DOS name; the one spelt as DOS spells
  // it wins, then the first in byte order, so every host picks the same file.
  std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
    // False sorts before true, so an exact spelling comes first. Without a PLAN.KTR, "Plan.ktr"
    // beats "plan.ktr" because P precedes p in byte order.
    const auto key = [](const Candidate& c) {
      return std::make_tuple(std::string_view(c.listed.entry.name), c.host_name != c.listed.entry.name,
                             std::string_view(c.host_name));
    };
    return key(a) < key(b);
  });
  std::vector<Listed> out;
  for (Candidate& c : found) {
    // Sorting has put equal DOS names side by side, so comparing with the last one kept is enough
    // to drop the losers.
    if (out.empty() || out.back().entry.name != c.listed.entry.name) out.push_back(std::move(c.listed));
  }
  return out;
}

// Searching the listing, rather than asking the host for the name, applies the same filter and the
// same choice between spellings as a directory search. The name must already be in DOS form, since
// the comparison is exact.
std::optional<fs::path> Dos::lookup(char letter, const fs::path& folder, const std::string& dos_name) const {
  for (Listed& listed : list(letter, folder)) {
    if (listed.entry.name == dos_name) return std::move(listed.host);
  }
  return std::nullopt;
}

// Walks the path on a stack of entered directories. With WORK current, "..\PLAN.KTR" starts as
// [WORK], ".." empties the stack, and the result is name PLAN.KTR in the root folder. Success does
// not mean that the file exists: host is empty when only the last component is missing, which lets
// callers create it.
DosResult<Dos::Resolved> Dos::resolve(const std::string& path) const {
  char letter = current_drive_;
  std::string_view rest = path;
  // A drive prefix alone does not make a path absolute: "D:X" starts from D's own current
  // directory.
  if (rest.size() >= 2 && rest[1] == ':') {
    letter = upper_letter(rest[0]);
    rest.remove_prefix(2);
  }
  const Drive* d = drive(letter);
  if (d == nullptr) return {{}, DosError::InvalidDrive};

  struct Step {
    std::string name;
    fs::path host;
  };
  std::vector<Step> stack;
  const auto folder = [&]() { return stack.empty() ? d->root : stack.back().host; };
  const auto enter = [&](const std::string& name) {
    const auto host = lookup(letter, folder(), name);
    if (!host || !dos_host::is_directory(*host)) return false;
    stack.push_back({name, *host});
    return true;
  };
  const bool absolute = !rest.empty() && separator(rest.front());
  if (!absolute) {
    // The current directory is walked afresh on each call, so if one of its folders has vanished,
    // relative paths fail with PathNotFound, even "..".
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
    // The last component is looked up but need not exist or be a directory. Earlier ones must be
    // directories that can be entered.
    if (i + 1 == parts.size()) {
      Resolved r{letter, {}, *name, folder(), lookup(letter, folder(), *name)};
      for (const Step& s : stack) r.directory.push_back(s.name);
      return {std::move(r), DosError::None};
    }
    if (!enter(*name)) return {{}, DosError::PathNotFound};
  }
  // The path names a directory itself.
  Resolved r{letter, {}, {}, d->root, d->root};
  // An empty path, "\", or one ending in "." or ".." arrives here. The top of the stack becomes
  // the name, so the result has the same shape as for a named directory; at the root the name
  // stays empty and host is the root folder.
  if (!stack.empty()) {
    r.name = stack.back().name;
    r.host = stack.back().host;
    stack.pop_back();
    r.host_directory = folder();
    for (const Step& s : stack) r.directory.push_back(s.name);
  }
  return {std::move(r), DosError::None};
}

std::optional<fs::path> Dos::host_path(const std::string& path) const {
  const auto r = resolve(path);
  if (!r.ok()) return std::nullopt;
  if (r.value.host) return r.value.host;
  if (r.value.name.empty()) return std::nullopt;
  // Something DOS cannot see may stand there (a link leading out); it is not ours to name.
  const fs::path fresh = r.value.host_directory / r.value.name;
  std::error_code ec;
  if (fs::symlink_status(fresh, ec).type() != fs::file_type::not_found) return std::nullopt;
  return fresh;
}

}  // namespace kestrand::platform
