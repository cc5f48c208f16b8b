#include "drawfile/directory_list.h"

#include <algorithm>

namespace kestrand::drawfile {

namespace {

constexpr size_t kShortestSubdirectoryName = 4;  // "C:\A"

}  // namespace

bool RootDirectory(const std::string& full_name) { return full_name.size() < kShortestSubdirectoryName; }

std::vector<std::string> ListDirectory(platform::Dos& dos, const std::string& mask, bool with_directories) {
  std::vector<std::string> list;
  for (auto found = dos.find_first(mask, 0); found.ok(); found = dos.find_next()) list.push_back(found.value.name);
  if (with_directories) {
    // The search gives each entry's attribute byte; a directory with any other bit set
    // (read-only, hidden, system, archive) is left out.
    for (auto found = dos.find_first("*.*", platform::dos_attr::kDirectory); found.ok(); found = dos.find_next()) {
      if (found.value.attributes == platform::dos_attr::kDirectory) list.push_back("[" + found.value.name + "]");
    }
    if (!RootDirectory(dos.current_directory())) list.push_back("[..]");
  }
  // std::string compares as unsigned bytes, a prefix first.
  std::sort(list.begin(), list.end());
  return list;
}

}  // namespace kestrand::drawfile
