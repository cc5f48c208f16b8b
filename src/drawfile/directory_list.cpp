// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawfile/directory_list.h"

#include <algorithm>
#include <cctype>

#include "machine/dos_names.h"

namespace kestrand::drawfile {

namespace {

constexpr size_t kShortestSubdirectoryName = 4;  // "C:\A"

// Whether a host name ends in "." and the mask's extension, in any case.
bool HasExtensionOf(const std::string& host_name, const std::string& mask) {
  const size_t dot = mask.find_last_of('.');
  if (dot == std::string::npos) return false;
  const std::string_view ending(mask.data() + dot, mask.size() - dot);
  if (host_name.size() <= ending.size()) return false;
  return std::equal(ending.begin(), ending.end(), host_name.end() - std::ptrdiff_t(ending.size()), [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
  });
}

}  // namespace

bool RootDirectory(const std::string& full_name) { return full_name.size() < kShortestSubdirectoryName; }

std::vector<std::string> ListDirectory(machine::Dos& dos, const std::string& mask, bool with_directories,
                                       int* unlisted) {
  std::vector<std::string> list;
  // One read of the folder serves all: the files matching the mask, the folders, and
  // what DOS cannot show. Directories are always plain ones (attribute 16, the one kind
  // the list shows).
  const uint8_t attributes = with_directories ? machine::dos_attr::kDirectory : 0;
  std::vector<machine::DirName> unheld;
  const auto found = dos.find_names(with_directories ? "*.*" : mask, attributes, unlisted ? &unheld : nullptr);
  if (unlisted) {
    *unlisted = int(std::count_if(unheld.begin(), unheld.end(), [&](const machine::DirName& entry) {
      return entry.directory || HasExtensionOf(entry.name, mask);
    }));
  }
  for (const machine::DirName& entry : found.value) {
    if (!entry.directory) {
      if (machine::dos_names::matches(mask, entry.name)) list.push_back(entry.name);
    } else {
      list.push_back("[" + entry.name + "]");
    }
  }
  if (with_directories && !RootDirectory(dos.current_directory())) list.push_back("[..]");
  // std::string compares as unsigned bytes, a prefix first.
  std::sort(list.begin(), list.end());
  return list;
}

}  // namespace kestrand::drawfile
