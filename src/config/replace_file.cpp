#include "config/replace_file.h"

namespace kestrand {
namespace {

// Beside the file, under a name no drawing listing shows.
std::string ScratchName(const std::string& path) {
  const size_t name_start = path.find_last_of("\\:") + 1;
  const size_t dot = path.find('.', name_start);
  return path.substr(0, dot) + ".$$$";
}

}  // namespace

platform::DosError ReplaceFile(platform::Dos& dos, const std::string& path, std::string_view bytes) {
  using platform::DosError;
  const std::string scratch = ScratchName(path);
  const auto created = dos.create(scratch);
  if (!created.ok()) return created.error;
  DosError error = dos.write(created.value, bytes.data(), bytes.size()).error;
  const DosError closed = dos.close(created.value);
  if (error == DosError::None) error = closed;
  if (error == DosError::None && dos.attributes(path).ok()) error = dos.remove(path);
  if (error != DosError::None) {
    dos.remove(scratch);
    return error;
  }
  // Past this point the old file is gone, so the scratch file is kept whatever happens: it
  // holds the only copy of the new bytes.
  return dos.rename(scratch, path);
}

}  // namespace kestrand
