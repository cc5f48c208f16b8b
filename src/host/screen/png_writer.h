// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>

#include "base/file_writer.h"
#include "machine/frame.h"
#include "machine/video.h"

namespace kestrand::host {

// The visible screen as a 640 x 350 palette PNG in the EGA colours, without mouse pointer
// or text cursor. The pHYs chunk makes viewers show it at the 4:3 of the monitor, since
// EGA pixels are taller than wide. Into an open file, false when it cannot be written:
bool WriteScreenshot(const machine::Video& video, int fd);
// or as a file through the one writer.
base::WriteResult WriteScreenshot(const machine::Video& video, const std::filesystem::path& file);

}  // namespace kestrand::host
