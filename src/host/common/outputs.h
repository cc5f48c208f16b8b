#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "host/common/tone.h"
#include "platform/video.h"

namespace kestrand::host {

// One row (0-24) of the visible screen as UTF-8: the text cells, or on the graphics
// screen the characters last written to each cell of the visible page.
std::string ScreenRowText(const platform::Video& video, int row);

// Why a file could not be written there (a folder, a link or anything but a regular file
// by that name, a missing folder or one without write permission), for a check before a
// run; empty when nothing stands in the way.
std::string OutputFileProblem(const std::filesystem::path& file);

// The files a run leaves behind; each returns false when the file cannot be written.
bool WriteScreenText(const platform::Video& video, const std::filesystem::path& file);  // 25 lines
bool WritePlane1(const platform::Video& video, const std::filesystem::path& file);      // PBM of page 0
bool WriteTones(const std::vector<Tone>& tones, const std::filesystem::path& file);

}  // namespace kestrand::host
