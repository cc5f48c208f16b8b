#pragma once
#include <filesystem>

#include "platform/frame.h"
#include "platform/video.h"

namespace kestrand::host {

// Writes a frame as a 640 x 350 palette PNG in the EGA colours. The pHYs chunk makes
// viewers show it at the 4:3 of the monitor, since EGA pixels are taller than wide.
// False when the file cannot be written.
bool WritePng(const std::filesystem::path& file, const platform::Frame& frame);

// The visible screen as a PNG, without mouse pointer or text cursor.
bool WriteScreenshot(const platform::Video& video, const std::filesystem::path& file);
// The same into an open file.
bool WriteScreenshot(const platform::Video& video, int fd);

}  // namespace kestrand::host
