// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawfile/rescue_copy.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "drawformat/file_layout.h"
#include "drawformat/image_block.h"
#include "machine/dos_host.h"

namespace kestrand::drawfile {

namespace {

namespace fs = std::filesystem;

// Saves the drawing on screen under a free rescue name, trying up to three places in turn.
// WriteRescueCopy reads the image once and hands it to IntoDosFolder and, last, to
// IntoStateFolder. Both leave the numbering to FirstFreeName and give it a function that does the
// writing, so the rule for taken names is the same in a DOS folder and in a host folder.
constexpr int kLastRescue = 99;

using RescueImage = std::array<uint8_t, drawformat::kImageBytes>;

using Attempt = std::function<machine::DosError(const std::string& name, const std::vector<uint8_t>& file)>;

// The first free name through one way of writing: the name written, or nothing when that
// place cannot take the copy at all.
std::optional<std::string> FirstFreeName(const RescueImage& image, const Scale& scale, const Attempt& write) {
  const char mark = UnitMark(scale.unit);
  for (int number = 1; number <= kLastRescue; ++number) {
    // Room for RESCUE, two digits and the closing zero; the limit of 99 keeps the number to two
    // digits.
    char name[9];
    std::snprintf(name, sizeof name, "RESCUE%02d", number);
    // Built anew for each number, because the file carries its own base name in its last field.
    const std::vector<uint8_t> file = drawformat::BuildDrawingFile(image, scale.ScreenWidth, mark, name);
    const machine::DosError written = write(std::string(name) + ".KTR", file);
    if (written == machine::DosError::None) return std::string(name) + ".KTR";
    // Only a taken name is worth another number. Any other error gives up this place at once, so
    // the caller can go on to the next one.
    if (written != machine::DosError::FileExists) return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::string> IntoDosFolder(machine::Dos& dos, const Scale& scale, const RescueImage& image,
                                         std::string folder) {
  // A root such as "C:\" already ends in a backslash, other folders may not.
  if (!folder.ends_with('\\')) folder += '\\';
  const auto name = FirstFreeName(image, scale, [&](const std::string& name, const std::vector<uint8_t>& file) {
    return dos.save_new_file(folder + name, file);
  });
  if (!name) return std::nullopt;
  const auto host = dos.host_path(folder + *name);
  return host ? host->string() : folder + *name;
}

// $XDG_STATE_HOME/kestrand/rescue, with ~/.local/state in its place when it is unset.
std::optional<fs::path> StateRescueFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  // An empty or relative value is passed over as if the variable were unset.
  if (state != nullptr && fs::path(state).is_absolute()) return fs::path(state) / "kestrand" / "rescue";
  const char* home = std::getenv("HOME");
  if (home == nullptr || !fs::path(home).is_absolute()) return std::nullopt;
  return fs::path(home) / ".local" / "state" / "kestrand" / "rescue";
}

std::optional<std::string> IntoStateFolder(const Scale& scale, const RescueImage& image) {
  const auto folder = StateRescueFolder();
  if (!folder) return std::nullopt;
  // Folders made here are the user's alone, as the base directory rules ask.
  fs::path made;
  for (const fs::path& part : *folder) {
    made /= part;
    // Each level is made in turn from the root down, and one that is there already is fine and
    // keeps its mode. EEXIST also comes back for a plain file of that name; as the last part, that
    // is caught by O_DIRECTORY in the open below.
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
  }
  // O_PATH gives a handle that only stands for the folder, which is enough to name files relative
  // to it.
  const machine::HostFd handle(::open(folder->c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!handle.valid()) return std::nullopt;
  const auto name = FirstFreeName(image, scale, [&](const std::string& name, const std::vector<uint8_t>& file) {
    return machine::dos_host::WriteWhole(handle.get(), name, file, true);
  });
  if (!name) return std::nullopt;
  return (*folder / *name).string();
}

}  // namespace

std::optional<std::string> WriteRescueCopy(machine::Pc& pc, const Scale& scale) {
  RescueImage image{};
  drawformat::ReadDrawingImage(pc.video, image);
  const std::string current = pc.dos.current_directory('C');
  if (auto written = IntoDosFolder(pc.dos, scale, image, current)) return written;
  // When the current folder is the root it has just failed, so it is not tried twice.
  if (current != "C:\\") {
    if (auto written = IntoDosFolder(pc.dos, scale, image, "C:\\")) return written;
  }
  return IntoStateFolder(scale, image);
}

}  // namespace kestrand::drawfile
