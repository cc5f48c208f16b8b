// What a listing of the current directory leaves out, so the program can say so.
#include <algorithm>
#include <cctype>

#include "platform/dos.h"
#include "platform/dos_names.h"

namespace kestrand::platform {

namespace fs = std::filesystem;

namespace {

// The extension comes without its dot, and case is ignored. The size test comes first because the
// index of the dot would wrap below zero for a shorter name.
bool EndsInExtension(const std::string& name, std::string_view extension) {
  if (name.size() <= extension.size() || name[name.size() - extension.size() - 1] != '.') return false;
  return std::equal(extension.begin(), extension.end(), name.end() - std::ptrdiff_t(extension.size()),
                    [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) ==
                                                std::toupper(static_cast<unsigned char>(b)); });
}

}  // namespace

// Counts the names from_host refuses: folders whatever they are called, anything else only with
// the given extension. With "TXT", "my notes.txt" counts and "my notes.doc" does not.
int Dos::unlisted_names(std::string_view extension) const {
  const auto folder = host_path(current_directory());
  if (!folder) return 0;
  int count = 0;
  std::error_code ec;
  // An error while reading ends the loop without an exception, and the count so far is returned.
  for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.front() == '.' || dos_names::from_host(name)) continue;
    std::error_code kind;
    if (fs::is_directory(it->path(), kind) || EndsInExtension(name, extension)) ++count;
  }
  return count;
}

}  // namespace kestrand::platform
