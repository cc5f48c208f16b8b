// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/cli/options.h"
#include "machine/dos.h"

namespace kestrand::host {

// Where a file dropped on the program opens under DOS.
struct DroppedDrawing {
  std::filesystem::path new_drive_c;  // the folder drive C must become first; empty when a drive holds it
  std::string dos_path;               // "C:\PLANS\ROOM.KTR"
};

// The first .KTR among the files dropped, placed: on the drive that holds it, its DOS path
// checked back to lead to that very file; else, unless drive C is fixed, in its own folder
// as the new drive C, as a drawing named on the command line is. Nothing, with the reason
// in error, when none is a .KTR or DOS cannot reach the one that is.
std::optional<DroppedDrawing> PlaceDropped(const std::vector<std::filesystem::path>& files, const machine::Dos& dos,
                                           bool drive_c_fixed, std::string& error);

// Whether the user gave drive C (--drive C=DIR), so that no drop may move it; one made the
// folder of the drawing named on the command line may move.
bool DriveCFixed(const Options& options);

}  // namespace kestrand::host
