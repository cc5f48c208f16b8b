// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "drawformat/file_layout.h"
#include "machine/dos.h"

namespace kestrand::drawformat {

// All of a drawing file that the reader looks at: the header and all N can reach, then
// the fields, which it takes from the file's end.
inline constexpr size_t kReadHeadBytes = kHeaderBytes + INT16_MAX;
inline constexpr size_t kReadTailBytes = kTrailerBytes;

// The bytes the reader needs from a drawing file through DOS. A file longer than any
// drawing file can be is read as its first 5 + 32767 bytes (all N can reach) followed by
// its last 13 (kReadHeadBytes and kReadTailBytes), which parses exactly as the whole file would, so a huge foreign file costs
// no more memory than a drawing.
machine::DosResult<std::vector<uint8_t>> ReadDrawingBytes(machine::Dos& dos, const std::string& path);

}  // namespace kestrand::drawformat
