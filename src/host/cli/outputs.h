// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "base/file_writer.h"
#include "host/cli/tone.h"
#include "machine/video.h"

namespace kestrand::host {

// One row (0-24) of the visible screen as UTF-8: the text cells, or on the graphics
// screen the characters last written to each cell of the visible page.
std::string ScreenRowText(const machine::Video& video, int row);

// Why a file could not be written there (a folder, a link or anything but a regular file
// by that name, a missing folder or one without write permission), for a check before a
// run; empty when nothing stands in the way.
std::string OutputFileProblem(const std::filesystem::path& file);

// The files a run leaves behind, through the one writer.
base::WriteResult WriteScreenText(const machine::Video& video, const std::filesystem::path& file);  // 25 lines
base::WriteResult WritePlane1(const machine::Video& video, const std::filesystem::path& file);      // PBM of page 0
base::WriteResult WriteTones(const std::vector<Tone>& tones, const std::filesystem::path& file);

// "NAME (it is a folder)": a file that could not be written and why, for a message.
std::string Unwritten(const std::filesystem::path& file, const base::WriteResult& result);

}  // namespace kestrand::host
