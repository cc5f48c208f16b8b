// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for tests that run a script in process: the run with drive C on a temporary
// folder, and readers for what the program left on the screen.
#pragma once
#include <string>

#include "host/cli/outputs.h"
#include "host/headless/session.h"
#include "support/planes.h"
#include "support/temp_folder.h"

namespace kestrand::testing {

// Runs a script with drive C on the folder (other options as given; a drive C among
// them is replaced). The program is the real one unless a test gives its own.
inline host::ScriptRun RunOnDrive(const TempFolder& drive_c, const std::string& script,
                                  const host::ProgramEntry& program = {},
                                  host::Options options = {}) {
  std::erase_if(options.drives, [](const auto& drive) { return drive.first == 'C'; });
  options.drives.emplace_back('C', drive_c.path().string());
  return host::RunScript(script, options, program);
}

// The keys from the opening menu into the editor of a new drawing `width` feet wide, past
// the screen-size notice.
inline std::string NewDrawingKeys(int width = 16) {
  return "key N\ntype " + std::to_string(width) + "\nkey Enter\nkey F\nkey Space\nwait 100\n";
}

// Row 1 to 25 of the visible screen as UTF-8, all 80 columns (on the graphics screen the
// characters last written to each cell).
inline std::string TextRow(const machine::Video& video, int row) { return host::ScreenRowText(video, row - 1); }

}  // namespace kestrand::testing
