#include "drawfile/directory_list.h"

#include <algorithm>

#include "platform/dos_names.h"

namespace kestrand::drawfile {

namespace {

constexpr size_t kShortestSubdirectoryName = 4;  // "C:\A"

}  // namespace

bool RootDirectory(const std::string& full_name) { return full_name.size() < kShortestSubdirectoryName; }

std::vector<std::string> ListDirectory(platform::Dos& dos, const std::string& mask, bool with_directories) {
  std::vector<std::string> list;
  // One read of the folder serves both: the files matching the mask, and the folders.
  // Directories are always plain ones (attribute 16, the one kind the list shows).
  const uint8_t attributes = with_directories ? platform::dos_attr::kDirectory : 0;
  const auto found = dos.find_names(with_directories ? "*.*" : mask, attributes);
  for (const platform::DirName& entry : found.value) {
    if (!entry.directory) {
      if (platform::dos_names::matches(mask, entry.name)) list.push_back(entry.name);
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
