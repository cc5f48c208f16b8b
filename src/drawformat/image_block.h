// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "machine/video.h"

namespace kestrand::drawformat {

// The drawing is plane 1 of display page 0; undo, the files, the rescue copy and the
// printer all reach it through here.
inline constexpr uint8_t kDrawingPlane = 1;

// The drawing as files and the undo ring keep it: pixel rows 1 to 334 of plane 1. Row 0
// and row 335 carry the border's top and bottom lines, rows 336 on the status row, so none
// of them is kept.
inline constexpr uint32_t kImageOffset = machine::kBytesPerRow;
inline constexpr size_t kImageBytes = 334 * machine::kBytesPerRow;  // 26720

using Image = std::span<uint8_t, kImageBytes>;
using ConstImage = std::span<const uint8_t, kImageBytes>;
using WholePlane = std::array<uint8_t, machine::kPlaneBytes>;

// One block copy each way through segment A000h with plane 1 selected, as the program
// does on the PC. The registers go back to the BIOS defaults afterwards, so later readers
// see plane 0 and later writers reach every plane.
void ReadDrawingImage(machine::Video& video, Image image);
void WriteDrawingImage(machine::Video& video, ConstImage image);
// The whole of plane 1, border and status row included, as the printer sends it.
WholePlane ReadDrawingPlane(machine::Video& video);

}  // namespace kestrand::drawformat
