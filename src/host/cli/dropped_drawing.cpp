// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/cli/dropped_drawing.h"

#include <algorithm>
#include <cctype>

#include "host/cli/drawing_place.h"
#include "base/quoted.h"

namespace kestrand::host {

namespace fs = std::filesystem;

namespace {

// The extension is compared in lower case, so PLAN.KTR and plan.ktr both pass. Only the name is
// looked at, not the contents or whether the file exists.
bool IsDrawingFile(const fs::path& file) {
  std::string extension = file.extension().string();
  // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
  // hence the unsigned char.
  std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
  return extension == ".ktr";
}

// The root folder already ends in its backslash and other folders do not: "\SUB" gives
// C:\SUB\A.KTR, "\" gives C:\A.KTR.
std::string DosPath(char letter, const DrawingPlace& place) {
  const std::string folder = place.folder == "\\" ? "\\" : place.folder + "\\";
  return std::string(1, letter) + ":" + folder + place.name;
}

}  // namespace

std::optional<DroppedDrawing> PlaceDropped(const std::vector<fs::path>& files, const machine::Dos& dos,
                                           bool drive_c_fixed, std::string& error) {
  // Only the first drawing of a drop is opened; files after it are passed over.
  const auto first = std::find_if(files.begin(), files.end(), IsDrawingFile);
  if (first == files.end()) {
    error = "only .KTR drawings can be opened";
    return std::nullopt;
  }
  // The name first: no drive can show a file whose name DOS cannot hold.
  const auto own_folder = PlaceDrawing(*first, std::nullopt, error);
  if (!own_folder) return std::nullopt;
  // The lowest letter whose drive holds the file decides: the loop then returns a path or fails,
  // and tries no later drive.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const auto root = dos.drive_mapped(letter) ? dos.host_path(std::string(1, letter) + ":\\") : std::nullopt;
    // A drive that does not hold the file is no failure yet, so its message goes here and not to
    // the caller.
    std::string off_drive;
    const auto place = root ? PlaceDrawing(*first, *root, off_drive) : std::nullopt;
    if (!place) continue;
    const std::string dos_path = DosPath(letter, *place);
    std::error_code failure;
    const auto found = dos.host_path(dos_path);
    // With an error code, equivalent returns false instead of throwing, so a file that vanishes
    // ends in the message below.
    if (found && fs::equivalent(*found, *first, failure)) return DroppedDrawing{{}, dos_path};
    // Gone meanwhile, or another file answers to that DOS name: opening that one would be
    // opening the wrong drawing.
    error = base::Quoted(first->string()) + (fs::exists(*first, failure) ? " has no DOS name of its own in its folder"
                                                                    : " is not there");
    return std::nullopt;
  }
  if (drive_c_fixed) {
    error = base::Quoted(first->string()) + " is not on a drive of this run";
    return std::nullopt;
  }
  // The file's own folder has to become drive C, which puts the drawing in its root. The return in
  // the loop leaves this folder empty, as the mapped drives already reach the file.
  return DroppedDrawing{own_folder->drive_c, DosPath('C', {{}, "\\", own_folder->name})};
}

// A C in the options does not count as fixed when the first drawing carries a drive C folder of
// its own.
bool DriveCFixed(const Options& options) {
  const bool given = std::any_of(options.drives.begin(), options.drives.end(),
                                 [](const auto& drive) { return drive.first == 'C'; });
  const bool from_drawing = options.first_drawing && !options.first_drawing->drive_c.empty();
  return given && !from_drawing;
}

}  // namespace kestrand::host
